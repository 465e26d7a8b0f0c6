/*
 * Fills in the hooks through which the shell drives the live monitoring layers. Each lambda holds
 * the provider's scope by reference and reaches its service through it only when called, so no
 * hook may be called once that scope has gone. The refresh, reload and close hooks hand their
 * futures back unchanged, which leaves failures to the caller: ShellSession and ConsoleWindow log
 * them and carry on.
 */
#include "console/shell/MonitoringHooks.h"

#include "api/live/AlertsProviders.h"
#include "areas/monitoring/MonitoringLive.h"

namespace zt {

const Provider<MonitoringHooks> monitoringHooksProvider{
    "monitoringHooksProvider", [](Ref& ref) {
        ProviderScope& scope = ref.scope();
        auto hooks = std::make_shared<MonitoringHooks>();
        // The channel is read when first used, so a console that never monitors never makes one.
        hooks->connectAlertsIfAllowed = [&scope] {
            scope.read(alertsSocketProvider).connectAlertsIfAllowed();
        };
        hooks->disconnectAlerts = [&scope] {
            scope.read(alertsSocketProvider).disconnectAlertsSocket();
        };
        hooks->reconnectAlerts = [&scope] {
            scope.read(alertsSocketProvider).reconnectAlertsSocket();
        };
        hooks->refreshIncidentCounts = [&scope] { return refreshIncidentCounts(scope); };
        hooks->reloadNewIncidents = [&scope] { return reloadNewIncidents(scope); };
        hooks->closeIncidentNotifications = [&scope] { return closeIncidentNotifications(scope); };
        hooks->setNotificationClickHandler = [&scope](std::function<void(const QString&)> handler) {
            setIncidentNotificationClickHandler(scope, std::move(handler));
        };
        return hooks;
    }};

} // namespace zt
