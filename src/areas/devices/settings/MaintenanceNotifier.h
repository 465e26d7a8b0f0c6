#pragma once

#include "api/http/HttpResponse.h"
#include "app/state/Provider.h"
#include "areas/devices/settings/DeviceSettingsNotifier.h"
#include "areas/devices/settings/MaintenanceCommand.h"
#include "base/ValueType.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt {

// The one-off commands of one device: at most one runs, and its outcome waits in message until
// the section that is open has shown it.
struct MaintenanceState
{
    bool busy = false;
    // Already in the current language.
    std::optional<QString> message;

    ZT_VALUE(MaintenanceState, busy, message);
};

// Runs the fire reset, reboot and factory reset of one device, shared by their three sections,
// so a second command of the same device is refused whichever section asks.
class MaintenanceNotifier : public DeviceSettingsNotifier<MaintenanceState>
{
public:
    using Request = std::function<QFuture<HttpResponse>()>;

    using DeviceSettingsNotifier::DeviceSettingsNotifier;

    // Sends the command through the device settings requests; true when the device took it.
    QFuture<bool> run(MaintenanceCommand command);
    // Sends the request for the command: refused at once (false, nothing sent) while one runs.
    // An answer below 400 is the command's success text, 400 and above its error text of the
    // status, a failure without an answer "No connection to the server", one with an answer the
    // error text of its status, anything else the command's own failure text.
    QFuture<bool> runMaintenanceCommand(const Request& request, MaintenanceCommand command);

protected:
    // Nothing to read: the commands have no state on the service.
    MaintenanceState initialState() const override { return {}; }
    void firstLoad() override {}

private:
    void finish(const QString& text);
};

// One per device id; a sign-out or a company switch drops them.
extern const NotifierFamily<MaintenanceNotifier, QString> maintenanceProviderFamily;

} // namespace zt
