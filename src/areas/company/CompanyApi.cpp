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
#include "areas/company/CompanyDetails.h"
#include "areas/company/CompanyPaths.h"
#include "areas/company/CompanyProfileFields.h"
#include "areas/company/hubs/CompanyHubsResult.h"
#include "areas/company/hubs/HubStatuses.h"
#include "areas/company/texts/CompanyHubsTexts.h"
#include "areas/company/texts/CompanyProfileTexts.h"
#include "areas/company/texts/CompanySwitchTexts.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "areas/company/texts/ResponseTeamTexts.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <cmath>
#include <limits>

namespace zt {

const Provider<CompanyApi> companyApiProvider{
    "companyApiProvider",
    [](Ref& ref) { return std::make_shared<CompanyApi>(ref.read(httpClientProvider)); }};

namespace {

constexpr int kTeamsPageSize = 50;

QString teamsPath(const QString& companyId, const char* tail)
{
    return companypaths::teams(companyId, QLatin1String(tail));
}

QString teamPath(const QString& companyId, const QString& teamId, const char* action)
{
    return companypaths::team(companyId, teamId, QLatin1String(action));
}

// A JSON number as a page count, truncated towards zero and held inside the int range.
int pageCountOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return 1;
    const double count = std::trunc(value.toDouble());
    if (std::isnan(count))
        return 1;
    return int(std::clamp(count, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

PageWithTotal<ResponseTeam> readTeamsPage(const QString& path, const HttpResponse& response)
{
    // A refusal is no empty roster: read as one, it would clear the teams the page shows.
    checkResponseEnvelope(response, ResponseTeamTexts::loadFailed());
    const QJsonValue data = envelopeData(response);
    if (!data.isObject())
        return {};
    const QJsonObject page = data.toObject();
    PageWithTotal<ResponseTeam> read;
    const QJsonValue listed = page.value(QStringLiteral("data"));
    if (listed.isArray()) {
        for (const QJsonValue& element : listed.toArray()) {
            if (!element.isObject())
                throw JsonShapeFailure(path);
            read.items.append(ResponseTeam::fromJson(element.toObject()));
        }
    } else if (isPresent(listed)) {
        throw JsonShapeFailure(path);
    }
    if (isPresent(page.value(QStringLiteral("totalPage"))))
        read.totalPages = pageCountOf(page.value(QStringLiteral("totalPage")));
    return read;
}

QString listedEntries(const QList<QJsonObject>& entries)
{
    QStringList lines{QStringLiteral("[myCompanies] записей в data: ") +
                      QString::number(entries.size())};
    for (const QJsonObject& entry : entries) {
        const bool logo = entry.contains(QStringLiteral("companyLogoUrl"));
        lines << QStringLiteral("  * %1 = \"%2\" (логотип: %3)")
                     .arg(json::text(entry, "companyId"), json::text(entry, "companyName"),
                          logo ? QStringLiteral("есть") : QStringLiteral("нет"));
    }
    return lines.join(u'\n');
}

} // namespace

CompanyApi::CompanyApi(HttpClient& client) : m_client(client) {}

QFuture<CompanyDetails> CompanyApi::fetchCompanyPublicProfile()
{
    const HttpRequest request = HttpRequest::get(companypaths::publicProfile());
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        const QJsonValue data = envelopeData(response);
        if (!data.isObject())
            throw JsonShapeFailure(companypaths::publicProfile(),
                                   MessageTexts::emptyCompanyProfile());
        return parseCompanyDetails(data.toObject());
    });
}

QFuture<void> CompanyApi::editCompany(const QString& companyId, const CompanyProfileFields& fields)
{
    HttpRequest request = HttpRequest::post(companypaths::edit(companyId));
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
        appLogger().info(
            QStringLiteral("[myCompanies] %1 -> %2")
                .arg(response.request.url.toString(), QString::number(response.status)));
        appLogger().info(QStringLiteral("[myCompanies] сырое тело: ") +
                         QString::fromUtf8(response.body));
        checkResponseEnvelope(response, CompanySwitchTexts::listFailed());
        const QJsonValue body = response.json();
        const QJsonValue listed =
            body.isObject() ? body.toObject().value(QStringLiteral("data")) : body;
        if (!listed.isArray())
            appLogger().warning(QStringLiteral("[myCompanies] data is no list"));
        const QList<QJsonObject> entries = asMapList(listed);
        appLogger().info(listedEntries(entries));
        return entries;
    });
}

QFuture<PageWithTotal<ResponseTeam>> CompanyApi::fetchResponseTeamsPage(const QString& companyId,
                                                                        bool showAll,
                                                                        const QString& callSign,
                                                                        int page)
{
    const QString path = teamsPath(companyId, "filter");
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
    return sendAndRead(m_client, HttpRequest::post(teamPath(companyId, teamId, "edit"), body),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ResponseTeamTexts::saveFailed());
                       });
}

QFuture<void> CompanyApi::deleteResponseTeam(const QString& companyId, const QString& teamId)
{
    return sendAndRead(m_client, HttpRequest::post(teamPath(companyId, teamId, "delete")),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, ResponseTeamTexts::deleteFailed());
                       });
}

QFuture<void> CompanyApi::setResponseTeamActive(const QString& companyId, const QString& teamId,
                                                bool active)
{
    const QJsonObject body{{"id", teamId}, {"groupId", teamId}};
    const HttpRequest request =
        HttpRequest::post(teamPath(companyId, teamId, active ? "activate" : "deactivate"), body);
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
    const QJsonObject body{
        {QStringLiteral("statusIds"), QJsonArray{}},
        {QStringLiteral("isUnderMaintenance"),
         underMaintenance ? QJsonValue(*underMaintenance) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("page"), page},
        {QStringLiteral("size"), companyHubsPageSize},
        {QStringLiteral("search"), search}};
    return sendAndRead(
        m_client, HttpRequest::post(companypaths::hubs(), body), [](const HttpResponse& response) {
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

} // namespace zt
