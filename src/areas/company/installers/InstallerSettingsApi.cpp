/*
 * Sends the read and the write of the installer switches, and passes both answers through the same
 * unwrap and read steps. A refusal is thrown inside the read callback, and a successful write
 * yields the switches as the service answers them, not as they were sent.
 */
#include "areas/company/installers/InstallerSettingsApi.h"

#include "api/ApiClients.h"
#include "api/http/SendAndRead.h"
#include "areas/company/CompanyPaths.h"

#include <QtCore/QJsonObject>

namespace zt {

const Provider<InstallerSettingsApi> installerSettingsApiProvider{
    "installerSettingsApiProvider",
    [](Ref& ref) { return std::make_shared<InstallerSettingsApi>(ref.read(httpClientProvider)); }};

// Holds a reference without owning the client, which must outlive this object.
InstallerSettingsApi::InstallerSettingsApi(HttpClient& client) : m_client(client) {}

QFuture<InstallerSettings> InstallerSettingsApi::fetch()
{
    return sendAndRead(m_client, HttpRequest::get(companypaths::installerSettings()),
                       [](const HttpResponse& response) {
                           return readInstallerSettings(unwrapInstallerSettingsResponse(response));
                       });
}

QFuture<InstallerSettings> InstallerSettingsApi::update(std::optional<bool> allObjectsAccess,
                                                        std::optional<bool> searchByDeviceId)
{
    QJsonObject body;
    // Tests whether a value was given, not what it is, so a false is sent too: update(false,
    // nullopt) sends just allObjectsAccess as false.
    if (allObjectsAccess)
        body.insert(QStringLiteral("allObjectsAccess"), *allObjectsAccess);
    if (searchByDeviceId)
        body.insert(QStringLiteral("searchByDeviceId"), *searchByDeviceId);
    return sendAndRead(m_client, HttpRequest::put(companypaths::installerSettings(), body),
                       [](const HttpResponse& response) {
                           return readInstallerSettings(unwrapInstallerSettingsResponse(response));
                       });
}

} // namespace zt
