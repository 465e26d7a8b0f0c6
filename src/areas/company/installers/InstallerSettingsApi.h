#pragma once

#include "app/state/Provider.h"
#include "areas/company/installers/InstallerSettings.h"

#include <QtCore/QFuture>

#include <optional>

namespace zt {

class HttpClient;

// "company/installer-settings" on the main client. Both calls read their answer with
// unwrapInstallerSettingsResponse; answers of 500 and more and transport failures fail with
// the client's HttpFailure.
class InstallerSettingsApi
{
public:
    explicit InstallerSettingsApi(HttpClient& client);

    QFuture<InstallerSettings> fetch();
    // PUT with only the keys given, so that a switch never writes the other one back.
    QFuture<InstallerSettings> update(std::optional<bool> allObjectsAccess,
                                      std::optional<bool> searchByDeviceId);

private:
    HttpClient& m_client;
};

extern const Provider<InstallerSettingsApi> installerSettingsApiProvider;

} // namespace zt
