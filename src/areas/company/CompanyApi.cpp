#include "areas/company/CompanyApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/SendAndRead.h"
#include "app/log/AppLogger.h"
#include "areas/company/CompanyDetails.h"
#include "areas/company/hubs/CompanyHubsPage.h"
#include "areas/company/hubs/HubStatuses.h"
#include "areas/company/texts/CompanyHubsTexts.h"
#include "areas/company/texts/CompanySwitchTexts.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "areas/company/texts/InstallerSettingsTexts.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt {

const Provider<CompanyApi> companyApiProvider{
    "companyApiProvider",
    [](Ref& ref) { return std::make_shared<CompanyApi>(ref.read(httpClientProvider)); }};

namespace {

const QString kPublicProfile = QStringLiteral("company/public-profile");
const QString kMyCompanies = QStringLiteral("company/user/companies/my");
const QString kInstallerSettings = QStringLiteral("company/installer-settings");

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
    const HttpRequest request = HttpRequest::get(kPublicProfile);
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        const QJsonValue data = envelopeData(response);
        if (!data.isObject())
            throw JsonShapeFailure(kPublicProfile, MessageTexts::emptyCompanyProfile());
        return parseCompanyDetails(data.toObject());
    });
}

QFuture<QList<QJsonObject>> CompanyApi::fetchMyCompanies()
{
    const HttpRequest request = HttpRequest::get(kMyCompanies);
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

QFuture<bool> CompanyApi::fetchAllObjectsAccess()
{
    return sendAndRead(m_client, HttpRequest::get(kInstallerSettings),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, InstallerSettingsTexts::loadFailed());
                           const QJsonValue data = envelopeData(response);
                           return json::isTrue(data.toObject(), "allObjectsAccess");
                       });
}

QFuture<QList<QJsonObject>> CompanyApi::fetchHubStatuses()
{
    return requestHubStatuses(m_client);
}

QFuture<CompanyHubsPage> CompanyApi::requestCompanyHubs(std::optional<bool> underMaintenance,
                                                        int page, const QString& search)
{
    const QJsonObject body{
        {QStringLiteral("statusIds"), QJsonArray{}},
        {QStringLiteral("isUnderMaintenance"),
         underMaintenance ? QJsonValue(*underMaintenance) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("page"), page},
        {QStringLiteral("size"), companyHubsPageSize},
        {QStringLiteral("search"), search}};
    return sendAndRead(m_client, HttpRequest::post(QStringLiteral("company/hubs"), body),
                       [](const HttpResponse& response) {
                           if (response.status < 200 || response.status > 299)
                               throw HttpFailure(HttpFailureKind::unknown,
                                                 CompanyHubsTexts::loadFailed(), response.request,
                                                 response);
                           return readCompanyHubsPage(envelopeData(response));
                       });
}

QFuture<QList<QJsonObject>> CompanyApi::fetchInviteRoles()
{
    return sendAndRead(m_client, HttpRequest::get(QStringLiteral("company/employee/invite/roles")),
                       [](const HttpResponse& response) {
                           const QJsonValue data = envelopeData(response);
                           return data.isArray() ? asMapList(data) : QList<QJsonObject>{};
                       });
}

QFuture<void> CompanyApi::inviteExistingEmployee(const QString& email, const QString& roleId)
{
    const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("roleId"), roleId}};
    return sendAndRead(m_client,
                       HttpRequest::post(QStringLiteral("company/employee/invite/existing"), body),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response, EmployeesTexts::inviteFailed());
                       });
}

} // namespace zt
