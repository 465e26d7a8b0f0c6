/*
 * Supplies the ordered list of services to stop before an installation, each with a name, a test
 * for whether the service exists and a stop that returns a future. The test has to come before the
 * stop, because reading a provider in a stop could make the very service it is meant to end. Stops
 * that complete at once return a ready future, so that all steps have the same shape.
 */
#include "console/shell/UpdateShutdownSteps.h"

#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocket.h"
#include "app/async/Futures.h"
#include "areas/monitoring/MonitoringLive.h"
#include "areas/relay/RelayLive.h"
#include "areas/update/UpdateShutdown.h"
#include "console/tray/TrayService.h"

namespace zt {

ProviderOverride consoleUpdateShutdownOverride()
{
    return updateShutdownStepsProvider.overrideWith([](Ref& ref) {
        // Kept as a pointer so that the lambdas can copy it and use it after this function
        // returns; the scope itself must outlive the steps.
        ProviderScope* scope = &ref.scope();
        // The returned test keeps the provider by reference, so only providers that outlive the
        // steps may be passed, such as the namespace-level trayServiceProvider.
        auto made = [scope](const ProviderBase& provider) {
            return [scope, &provider] { return scope->isAlive(provider); };
        };
        // The names are those of the update log, which the installation's helper writes too.
        return std::make_shared<UpdateShutdownSteps>(UpdateShutdownSteps{
            {QStringLiteral("канал тревог"), made(alertsSocketProvider),
             [scope] {
                 scope->read(alertsSocketProvider).disconnectAlertsSocket();
                 return readyFuture();
             }},
            {QStringLiteral("приёмники ПЦН"), [scope] { return isForwardingEngineMade(*scope); },
             [scope] { return stopForwardingReceivers(*scope); }},
            {QStringLiteral("уведомления ОС"),
             [scope] { return areIncidentNotificationsMade(*scope); },
             [scope] { return closeIncidentNotifications(*scope); }},
            {QStringLiteral("значок в трее"), made(trayServiceProvider),
             [scope] {
                 scope->read(trayServiceProvider).removeIcon();
                 return readyFuture();
             }},
            {QStringLiteral("аудио"), [scope] { return isSoundServiceMade(*scope); },
             [scope] {
                 disposeSoundService(*scope);
                 return readyFuture();
             }},
        });
    });
}

} // namespace zt
