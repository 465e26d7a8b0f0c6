/*
 * Sends a device's one-off commands and turns each outcome into a message held in the state. The
 * command picks a request in run, and runMaintenanceCommand sends it behind the busy flag, which
 * finish clears again when the answer or failure has been worded. The returned future says only
 * whether the command was accepted, while the text reaches the sections through the state.
 */
#include "areas/devices/settings/MaintenanceNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/settings/SettingsReply.h"
#include "areas/devices/texts/DeviceMaintenanceTexts.h"
#include "base/TextForm.h"

namespace zt {

const NotifierFamily<MaintenanceNotifier, QString> maintenanceProviderFamily{
    "maintenanceProviderFamily", SessionScope{192}};

QString MaintenanceState::toString() const
{
    return TextForm(*this).str();
}

QFuture<bool> MaintenanceNotifier::run(MaintenanceCommand command)
{
    const QString id = deviceId();
    return runMaintenanceCommand(
        [this, id, command]() -> QFuture<HttpResponse> {
            switch (command) {
            case MaintenanceCommand::fireReset:
                return api().postFireReset(id);
            case MaintenanceCommand::reboot:
                return api().postReboot(id);
            case MaintenanceCommand::factoryReset:
                // Leaves the switch for the return below it, so the lambda returns a request on
                // every path.
                break;
            }
            return api().postFactoryReset(id);
        },
        command);
}

QFuture<bool> MaintenanceNotifier::runMaintenanceCommand(const Request& request,
                                                         MaintenanceCommand command)
{
    if (state().busy)
        return readyFuture(false);
    // Raised before the request is made, so a call arriving meanwhile ends at the check above. The
    // previous outcome is dropped here too.
    setState({.busy = true, .message = std::nullopt});
    // Shared because the handler writes it and the continuation reads it after this call has
    // returned. It stays false unless the accepted branch runs.
    auto accepted = std::make_shared<bool>(false);
    return whileInUse<HttpResponse>(
               this, requestOf<HttpResponse>(request),
               [this, command, accepted](QFuture<HttpResponse>& done) {
                   SettingsFailure failure;
                   try {
                       // result() rethrows an exception stored in the future, so a request that
                       // failed without a response goes to the catch below.
                       const HttpResponse response = done.result();
                       if (!isRefusedStatus(response.status)) {
                           *accepted = true;
                           finish(maintenanceSuccessText(command));
                           return;
                       }
                       failure = SettingsFailure::ofStatus(response.status);
                       appLogger().warning(enumText(command) + QStringLiteral(" of ") + deviceId() +
                                           QStringLiteral(" refused: HTTP ") +
                                           QString::number(response.status));
                   } catch (...) {
                       failure = SettingsFailure::ofException(std::current_exception());
                       appLogger().warning(enumText(command) + QStringLiteral(" of ") + deviceId() +
                                           QStringLiteral(" failed: ") +
                                           errorTextForm(std::current_exception()));
                   }
                   finish(settingsFailureText(
                       failure,
                       [command](int status) { return maintenanceErrorText(command, status); },
                       maintenanceFailureText(command), DeviceMaintenanceTexts::noConnection()));
               })
        .then([accepted](QFuture<void>) { return *accepted; });
}

void MaintenanceNotifier::finish(const QString& text)
{
    // Both fields change in one state, so no listener sees the command ended without its text.
    setState({.busy = false, .message = text});
}

} // namespace zt
