#include "console/shell/MonitoringHooks.h"

#include "api/live/AlertsProviders.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"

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
        hooks->refreshIncidentCounts = [&scope] {
            return scope.notifier(incidentQueueProvider).refreshIncidentCounts();
        };
        hooks->reloadNewIncidents = [&scope] {
            return scope.notifier(incidentQueueProvider).reloadNewIncidents();
        };
        return hooks;
    }};

bool NewIncidentsNotifier::build()
{
    return ref().watch(incidentQueueProvider).counts.newCount > 0;
}

// Derived from the queue of the session, so it goes with it, right after the queue.
const NotifierProvider<NewIncidentsNotifier> newIncidentsWaitingProvider{
    "newIncidentsWaitingProvider", SessionScope{155}};

} // namespace zt
