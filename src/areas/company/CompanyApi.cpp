/*
 * Turns calls about a company, its teams, hubs, staff, roles and read-only operators into HTTP
 * requests, and their answers into typed values or failed futures. A method builds its request
 * from its arguments before returning, then hands it to sendAndRead with a reader that checks and
 * parses the response; what the reader throws is how a bad answer is reported. Most readers call
 * checkResponseEnvelope first, so that a refusal is not parsed as data, while a few deliberately
 * skip it. The only state is the client reference, and no reader captures the object itself, only
 * a path or a message where it needs one.
 */
#include "areas/company/CompanyApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/MultipartRequest.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/company/CompanyCreationForm.h"
#include "areas/company/CompanyDetails.h"
#include "areas/company/CompanyPaths.h"
#include "areas/company/CompanyProfileFields.h"
#include "areas/company/CompanyRole.h"
#include "areas/company/employees/CompanyEmployee.h"
#include "areas/company/hubs/CompanyHubsResult.h"
#include "areas/company/hubs/HubStatuses.h"
#include "areas/company/readonly/ReadonlyOperator.h"
#include "areas/company/rights/RightsMatrixReading.h"
#include "areas/company/texts/CompanyCreationTexts.h"
#include "areas/company/texts/CompanyHubsTexts.h"
#include "areas/company/texts/CompanyProfileTexts.h"
#include "areas/company/texts/CompanySwitchTexts.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "areas/company/texts/InstallerSettingsTexts.h"
#include "areas/company/texts/ReadonlyAccessTexts.h"
#include "areas/company/texts/ResponseTeamTexts.h"
#include "areas/company/texts/RightsMatrixTexts.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <cmath>
#include <limits>

namespace zt {

// Builds the API on the client that httpClientProvider gives. CompanyApi keeps just a reference to
// that client, so the client has to outlive it.
const Provider<CompanyApi> companyApiProvider{
    "companyApiProvider",
    [](Ref& ref) { return std::make_shared<CompanyApi>(ref.read(httpClientProvider)); }};

namespace {

// Sent as "size" with the team filter; the hubs call has a page size of its own.
constexpr int kTeamsPageSize = 50;

// The tail is wrapped as Latin-1 without a copy, so it must be a null-terminated string that lives
// through the call; the callers pass literals.
QString teamsPath(const QString& companyId, const char* tail)
{
    return companypaths::teams(companyId, QLatin1String(tail));
}

// The counterpart of teamsPath for one team: the action, such as "edit" or "delete", is part of
// the path, which is how calls that are all POST differ from each other.
QString teamPath(const QString& companyId, const QString& teamId, const char* action)
{
    return companypaths::team(companyId, teamId, QLatin1String(action));
}

// A JSON number as a page count, truncated towards zero and held inside the int range.
int pageCountOf(const QJsonValue& value)
{
    // A count sent as text, such as "3", is not parsed: it gives 1 like any other value that is no
    // number.
    if (!value.isDouble())
        return 1;
    // Truncation drops the fraction: 2.9 becomes 2 and -0.5 becomes 0. Negative counts are not
    // raised to 0 or 1 here.
    const double count = std::trunc(value.toDouble());
    // Must come before the clamp: NaN compares false with both bounds, would pass through
    // unchanged, and its conversion to int is undefined.
    if (std::isnan(count))
        return 1;
    // Clamped while still a double, because converting a double outside the int range is
    // undefined. 1e12 therefore gives 2147483647.
    return int(std::clamp(count, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

// Reads one roster page from two nested "data" levels: {"data": {"data": [team, ...], "totalPage":
// 3}} gives the listed teams and 3 pages. The path is used only to name the call in a shape
// failure.
PageWithTotal<ResponseTeam> readTeamsPage(const QString& path, const HttpResponse& response)
{
    // A refusal is no empty roster: read as one, it would clear the teams the page shows.
    checkResponseEnvelope(response, ResponseTeamTexts::loadFailed());
    const QJsonValue data = envelopeData(response);
    if (!data.isObject())
        return {};
    const QJsonObject page = data.toObject();
    PageWithTotal<ResponseTeam> read;
    // This is the inner "data", the list of teams; the outer one was already unwrapped by
    // envelopeData.
    const QJsonValue listed = page.value(QStringLiteral("data"));
    if (listed.isArray()) {
        for (const QJsonValue& element : listed.toArray()) {
            // One element of the wrong kind fails the whole page, so a team is never dropped
            // silently from a roster that looks complete.
            if (!element.isObject())
                throw JsonShapeFailure(path);
            read.items.append(ResponseTeam::fromJson(element.toObject()));
        }
    } else if (isPresent(listed)) {
        // Reached only when something other than a list stands in the place of the teams. An
        // absent list is accepted and leaves the page without items.
        throw JsonShapeFailure(path);
    }
    // Without the field, the page keeps the default count of PageWithTotal; pageCountOf's own
    // fallback of 1 covers a field that is there but is no number.
    if (isPresent(page.value(QStringLiteral("totalPage"))))
        read.totalPages = pageCountOf(page.value(QStringLiteral("totalPage")));
    return read;
}

// Builds the log text for fetchMyCompanies: a line with the number of entries, then one line for
// each entry with its id, its name and whether it has a logo.
QString listedEntries(const QList<QJsonObject>& entries)
{
    QStringList lines{QStringLiteral("[myCompanies] записей в data: ") +
                      QString::number(entries.size())};
    for (const QJsonObject& entry : entries) {
        // Tests for the key alone, so an entry whose logo URL is null or empty is still logged as
        // having one.
        const bool logo = entry.contains(QStringLiteral("companyLogoUrl"));
        // The three values go into one arg call, which replaces the markers in a single pass. With
        // chained calls, a company name containing "%3" would be taken for a marker.
        lines << QStringLiteral("  * %1 = \"%2\" (логотип: %3)")
                     .arg(json::text(entry, "companyId"), json::text(entry, "companyName"),
                          logo ? QStringLiteral("есть") : QStringLiteral("нет"));
    }
    return lines.join(u'\n');
}

// The strict reader behind fetchCompanyRoles. It tells "no roles", which gives an empty list, from
// "not the expected shape", which throws, so that the caller can keep what it had in the second
// case.
QList<CompanyRole> readCompanyRoles(const HttpResponse& response)
{
    // Tested before json() is called, since an empty or blank body is no JSON document and is
    // meant to count as no roles.
    if (response.body.trimmed().isEmpty())
        return {};
    const QJsonValue body = response.json();
    if (!body.isObject())
        throw JsonShapeFailure(companypaths::inviteRoles());
    const QJsonValue data = body.toObject().value(QStringLiteral("data"));
    // An object without a "data" list ends here as an empty result, a refusal's envelope included,
    // because no envelope check runs before it.
    if (!data.isArray())
        return {};
    QList<CompanyRole> roles;
    for (const QJsonValue& element : data.toArray()) {
        if (!element.isObject())
            throw JsonShapeFailure(companypaths::inviteRoles());
        const QJsonObject role = element.toObject();
        CompanyRole read;
        read.id = json::text(role, "id");
        read.name = json::text(role, "name");
        read.description = json::text(role, "description");
        // A role is referred to by its id in the later calls, so one without an id could not be
        // assigned and is left out. The name and description may be empty.
        if (!read.id.isEmpty())
            roles.append(std::move(read));
    }
    return roles;
}

// Only what the service says it took counts as done.
auto envelopeCheck(const Text& message)
{
    // The message is captured by reference and turned into text when the response is checked, so
    // the Text passed in must outlive the request. Do not pass a temporary.
    return [&message](const HttpResponse& response) { checkResponseEnvelope(response, message()); };
}

} // namespace

// Keeps a reference and takes no ownership of the client.
CompanyApi::CompanyApi(HttpClient& client) : m_client(client) {}

QFuture<CompanyDetails> CompanyApi::fetchCompanyPublicProfile()
{
    const HttpRequest request = HttpRequest::get(companypaths::publicProfile());
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        const QJsonValue data = envelopeData(response);
        // The only test of this answer's shape: with no envelope check before it, a refusal that
        // carries no "data" object is reported from here, with the text for an empty profile.
        if (!data.isObject())
            throw JsonShapeFailure(companypaths::publicProfile(),
                                   MessageTexts::emptyCompanyProfile());
        return parseCompanyDetails(data.toObject());
    });
}

QFuture<void> CompanyApi::editCompany(const QString& companyId, const CompanyProfileFields& fields)
{
    HttpRequest request = HttpRequest::post(companypaths::edit(companyId));
    // The fields are turned into JSON before the method returns, so the caller's object need not
    // live until the answer comes.
    request.body = fields.toJson();
    // Only what the service says it took counts: a refusal answered with 4xx, or with an error
    // code inside a 2xx envelope, would otherwise be reported as saved.
    return sendAndRead(m_client, std::move(request), [](const HttpResponse& response) {
        checkResponseEnvelope(response, CompanyProfileTexts::saveFailed());
    });
}

QFuture<void> CompanyApi::uploadLogo(const QString& filePath)
{
    // Built here, so that a file that cannot be read fails the future as a refusal does.
    HttpRequest request;
    try {
        request = multipartRequest("POST", companypaths::logoUpload(), {},
                                   MultipartFile{QStringLiteral("file"), filePath});
    } catch (...) {
        // The exception is taken while its handler is still active and put into the future, so
        // callers handle an unreadable file and a refused upload in one place. Nothing has been
        // sent at this point.
        return failedFuture<void>(std::current_exception());
    }
    return sendAndRead(m_client, std::move(request), [](const HttpResponse& response) {
        checkResponseEnvelope(response, CompanyProfileTexts::logoFailed());
    });
}

QFuture<QList<QJsonObject>> CompanyApi::fetchMyCompanies()
{
    const HttpRequest request = HttpRequest::get(companypaths::myCompanies());
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        // Logged ahead of the envelope check, which throws on a refusal; further down, refused
        // answers would leave no trace in the log.
        appLogger().info(
            QStringLiteral("[myCompanies] %1 -> %2")
                .arg(response.request.url.toString(), QString::number(response.status)));
        appLogger().info(QStringLiteral("[myCompanies] сырое тело: ") +
                         QString::fromUtf8(response.body));
        checkResponseEnvelope(response, CompanySwitchTexts::listFailed());
        const QJsonValue body = response.json();
        // Accepts both an envelope and a bare list: {"data": [a, b]} and [a, b] give the same two
        // entries.
        const QJsonValue listed =
            body.isObject() ? body.toObject().value(QStringLiteral("data")) : body;
        // Only a warning: reading goes on and the result is an empty list, not a failure.
        if (!listed.isArray())
            appLogger().warning(QStringLiteral("[myCompanies] data is no list"));
        const QList<QJsonObject> entries = asMapList(listed);
        appLogger().info(listedEntries(entries));
        return entries;
    });
}

QFuture<QString> CompanyApi::selfCreateCompany(const NewCompany& company)
{
    // Copied into the reader below, which runs after this method has returned, so that a missing
    // id can be reported with the path.
    const QString path = companypaths::selfCreate();
    HttpRequest request = HttpRequest::post(path);
    request.body = company.requestBody();
    return sendAndRead(m_client, request, [path](const HttpResponse& response) {
        checkResponseEnvelope(response, CompanyCreationTexts::createFailed());
        const QJsonValue data = envelopeData(response);
        // A "data" that is no object and an id that is absent or blank both end as nullopt, which
        // leaves one failure case to handle.
        const std::optional<QString> id =
            data.isObject() ? json::trimmedOrNone(data.toObject(), "id") : std::nullopt;
        // The company may already exist on the server here, since the envelope passed its check.
        // The call still fails, because its result is the id and an empty one would be of no use
        // to the caller.
        if (!id)
            throw JsonShapeFailure(path + QStringLiteral(" data.id"),
                                   CompanyCreationTexts::noCreatedId());
        return *id;
    });
}

QFuture<PageWithTotal<ResponseTeam>> CompanyApi::fetchResponseTeamsPage(const QString& companyId,
                                                                        bool showAll,
                                                                        const QString& callSign,
                                                                        int page)
{
    const QString path = teamsPath(companyId, "filter");
    // Pages are counted from 0, and a negative page is raised to it: -1 asks for the first page.
    const QJsonObject body{{"callSign", callSign},
                           {"showAll", showAll},
                           {"page", std::max(0, page)},
                           {"size", kTeamsPageSize}};
    return sendAndRead(m_client, HttpRequest::post(path, body),
                       [path](const HttpResponse& r) { return readTeamsPage(path, r); });
}

QFuture<void> CompanyApi::createResponseTeam(const QString& companyId, const QJsonObject& body)
{
    return sendAndRead(m_client, HttpRequest::post(teamsPath(companyId, "create"), body),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ResponseTeamTexts::saveFailed());
                       });
}

QFuture<void> CompanyApi::editResponseTeam(const QString& companyId, const QString& teamId,
                                           const QJsonObject& body)
{
    // The team is named by the path; the body goes out exactly as the caller built it.
    return sendAndRead(m_client, HttpRequest::post(teamPath(companyId, teamId, "edit"), body),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ResponseTeamTexts::saveFailed());
                       });
}

QFuture<void> CompanyApi::deleteResponseTeam(const QString& companyId, const QString& teamId)
{
    // A POST without a body: the path carries both the team and the action.
    return sendAndRead(m_client, HttpRequest::post(teamPath(companyId, teamId, "delete")),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ResponseTeamTexts::deleteFailed());
                       });
}

QFuture<void> CompanyApi::setResponseTeamActive(const QString& companyId, const QString& teamId,
                                                bool active)
{
    // The team's id goes out under both "id" and "groupId", besides being in the path.
    const QJsonObject body{{"id", teamId}, {"groupId", teamId}};
    const HttpRequest request =
        HttpRequest::post(teamPath(companyId, teamId, active ? "activate" : "deactivate"), body);
    // The failure text is the same for both directions, unlike setEmployeeAccess, which has one
    // for each.
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        checkResponseEnvelope(response, ResponseTeamTexts::switchFailed());
    });
}

QFuture<QList<QJsonObject>> CompanyApi::fetchHubStatuses()
{
    return requestHubStatuses(m_client);
}

QFuture<CompanyHubsResult> CompanyApi::requestCompanyHubs(std::optional<bool> underMaintenance,
                                                          int page, const QString& search)
{
    // The filter has three states. The condition tests whether a value was given, not whether it
    // is true: an optional holding false is sent as false, and only an empty optional becomes
    // null, meaning no filtering by maintenance. The empty "statusIds" leaves the status open.
    const QJsonObject body{
        {QStringLiteral("statusIds"), QJsonArray{}},
        {QStringLiteral("isUnderMaintenance"),
         underMaintenance ? QJsonValue(*underMaintenance) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("page"), page},
        {QStringLiteral("size"), companyHubsPageSize},
        {QStringLiteral("search"), search}};
    return sendAndRead(
        m_client, HttpRequest::post(companypaths::hubs(), body), [](const HttpResponse& response) {
            // This reader tests the HTTP status itself in place of checkResponseEnvelope; the
            // request and response go into the failure for whoever handles it.
            if (response.status < 200 || response.status > 299)
                throw HttpFailure(HttpFailureKind::unknown, CompanyHubsTexts::loadFailed(),
                                  response.request, response);
            return readCompanyHubsResult(envelopeData(response));
        });
}

QFuture<QList<QJsonObject>> CompanyApi::fetchInviteRoles()
{
    return sendAndRead(m_client, HttpRequest::get(companypaths::inviteRoles()),
                       [](const HttpResponse& response) {
                           const QJsonValue data = envelopeData(response);
                           // Looser than readCompanyRoles, which reads the same path: whatever is
                           // not a list gives no roles instead of a shape failure, and the objects
                           // are handed on unparsed.
                           return data.isArray() ? asMapList(data) : QList<QJsonObject>{};
                       });
}

QFuture<void> CompanyApi::inviteExistingEmployee(const QString& email, const QString& roleId)
{
    const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("roleId"), roleId}};
    return sendAndRead(m_client, HttpRequest::post(companypaths::inviteExisting(), body),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, EmployeesTexts::inviteFailed());
                       });
}

QFuture<QList<CompanyRole>> CompanyApi::fetchCompanyRoles()
{
    // Same request as fetchInviteRoles, but with the typed reader. readCompanyRoles can be passed
    // as it is because it needs nothing beyond the response.
    return sendAndRead(m_client, HttpRequest::get(companypaths::inviteRoles()), readCompanyRoles);
}

QFuture<QList<CompanyEmployee>> CompanyApi::fetchEmployees(const QString& companyId)
{
    HttpRequest request = HttpRequest::get(companypaths::employeesByCompany());
    // The company goes into the query here, not into the path as in most of the calls that take a
    // company id.
    request.query.addQueryItem(QStringLiteral("companyId"), companyId);
    return sendAndRead(m_client, std::move(request), [](const HttpResponse& response) {
        checkResponseEnvelope(response, EmployeesTexts::loadFailed());
        // Gets the whole body, not the unwrapped "data", so finding the list is left to
        // readCompanyEmployees.
        return readCompanyEmployees(response.json());
    });
}

QFuture<void> CompanyApi::deleteEmployee(const QString& employeeId)
{
    return sendAndRead(m_client, HttpRequest::del(companypaths::employeeDelete(employeeId)),
                       envelopeCheck(EmployeesTexts::deleteFailed));
}

// The four optional texts share one type and start with the phone, so swapped arguments would
// compile and write values into the wrong fields.
QFuture<void> CompanyApi::updateEmployee(const QString& employeeId,
                                         const std::optional<QString>& phone,
                                         const std::optional<QString>& email,
                                         const std::optional<QString>& firstName,
                                         const std::optional<QString>& lastName,
                                         const QStringList& roleIds)
{
    // An absent value leaves its key out, while a given empty text is sent as "". With only an
    // empty phone and no roles the body is {"contactPhone": "", "roleIds": []}.
    QJsonObject body;
    if (email)
        body.insert(QStringLiteral("email"), *email);
    if (firstName)
        body.insert(QStringLiteral("firstName"), *firstName);
    if (lastName)
        body.insert(QStringLiteral("lastName"), *lastName);
    if (phone)
        body.insert(QStringLiteral("contactPhone"), *phone);
    // Sent even when empty, so a caller that changes just a name must still pass the employee's
    // current roles.
    body.insert(QStringLiteral("roleIds"), QJsonArray::fromStringList(roleIds));
    return sendAndRead(m_client,
                       HttpRequest::put(companypaths::employeeAdminUpdate(employeeId), body),
                       envelopeCheck(EmployeesTexts::updateFailed));
}

QFuture<void> CompanyApi::setEmployeeAccess(const QString& employeeId, bool on)
{
    // The flag picks both the path and the failure text; the two choices have to stay in step, or
    // a failed disable would be reported as a failed enable.
    return sendAndRead(
        m_client, HttpRequest::post(companypaths::employeeAccess(employeeId, on)),
        envelopeCheck(on ? EmployeesTexts::enableFailed : EmployeesTexts::disableFailed));
}

QFuture<QString> CompanyApi::uploadEmployeePhoto(const QString& employeeId, const QString& filePath)
{
    HttpRequest request;
    // As in uploadLogo, a file that cannot be read becomes a failed future, so this method does
    // not throw at its caller for it.
    try {
        request = multipartRequest("POST", companypaths::employeePhoto(employeeId), {},
                                   MultipartFile{QStringLiteral("file"), filePath});
    } catch (...) {
        return failedFuture<QString>(std::current_exception());
    }
    return sendAndRead(m_client, std::move(request), [](const HttpResponse& response) {
        checkResponseEnvelope(response, EmployeesTexts::photoFailed());
        // toObject() gives an empty object for any other kind of value, so an accepted answer
        // without a URL yields an empty text, not a failure.
        return json::text(envelopeData(response).toObject(), "url");
    });
}

QFuture<QList<CompanyRole>> CompanyApi::fetchRightsMatrix(const QString& companyId)
{
    return sendAndRead(m_client, HttpRequest::get(companypaths::rightsMatrix(companyId)),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, RightsMatrixTexts::matrixFailed());
                           // The check above has to pass first; the reader then gets the whole
                           // body, envelope included.
                           return readRightsMatrix(response.json());
                       });
}

QFuture<void> CompanyApi::setRolePrivilege(const QString& companyId, bool enabled,
                                           const QString& privilegeId, const QString& roleId)
{
    const QJsonObject body{{QStringLiteral("enabled"), enabled}};
    // Mind the order: this method takes the privilege before the role, while the path takes the
    // role before the privilege. Both are plain strings, so the compiler would not notice a swap.
    HttpRequest request{
        HttpRequest::post(companypaths::rolePrivilege(companyId, roleId, privilegeId), body)};
    // The request is built as a POST to get its JSON body, then changed to PATCH; this must happen
    // before it is moved into sendAndRead.
    request.method = "PATCH";
    return sendAndRead(m_client, std::move(request),
                       envelopeCheck(RightsMatrixTexts::changeFailed));
}

namespace readonlycalls {

// "data" of an envelope, or the body itself when it is a bare list.
QJsonValue listOf(const HttpResponse& response)
{
    const QJsonValue body = response.json();
    // Only an object is unwrapped. Any other body is passed on as it is, and asMapList then takes
    // the objects of a list.
    return body.isObject() ? envelopeData(response) : body;
}

} // namespace readonlycalls

QFuture<QList<QJsonObject>> CompanyApi::fetchReadonlyOperators()
{
    return sendAndRead(m_client, HttpRequest::get(companypaths::readonlyOperators()),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ReadonlyAccessTexts::operatorsFailed());
                           return asMapList(readonlycalls::listOf(response));
                       });
}

QFuture<QList<GrantedObject>> CompanyApi::fetchGrantedObjects(const QString& operatorId)
{
    return sendAndRead(m_client,
                       HttpRequest::get(companypaths::readonlyObjectsDetailed(operatorId)),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ReadonlyAccessTexts::objectsFailed());
                           QList<GrantedObject> objects;
                           // Each listed object is parsed in turn, so the result keeps the order
                           // of the answer.
                           for (const QJsonObject& map : asMapList(readonlycalls::listOf(response)))
                               objects.append(parseGrantedObject(map));
                           return objects;
                       });
}

QFuture<void> CompanyApi::grantReadonlyObject(const QString& operatorId,
                                              const QString& objectNumber, bool canProcessIncidents)
{
    // The operator is named in the path, the object in the body; revokeReadonlyObject has no body
    // and puts both in the path.
    const QJsonObject body{{QStringLiteral("objectNumber"), objectNumber},
                           {QStringLiteral("canProcessIncidents"), canProcessIncidents}};
    return sendAndRead(m_client, HttpRequest::post(companypaths::readonlyObjects(operatorId), body),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ReadonlyAccessTexts::grantFailed());
                       });
}

QFuture<void> CompanyApi::revokeReadonlyObject(const QString& operatorId,
                                               const QString& objectNumber)
{
    // The body of the answer is used only for the envelope check; success carries no value, so a
    // caller that shows the grants has to update or fetch them itself.
    return sendAndRead(m_client,
                       HttpRequest::del(companypaths::readonlyObject(operatorId, objectNumber)),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ReadonlyAccessTexts::revokeFailed());
                       });
}

} // namespace zt
