#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>

namespace zt {

// What the navigation shell drives of the live monitoring layers: the alerts channel, the
// incident queue and the desktop notifications of incidents. Each layer puts its operations
// in place in the root scope; a hook left empty is skipped, so the shell works before and
// without them.
struct MonitoringHooks
{
    // Opens the alerts channel unless one is open.
    std::function<void()> connectAlertsIfAllowed;
    // Closes the channel, not silently, and stops a running alarm.
    std::function<void()> disconnectAlerts;
    std::function<void()> reconnectAlerts;
    std::function<QFuture<void>()> refreshIncidentCounts;
    std::function<QFuture<void>()> reloadNewIncidents;
    std::function<QFuture<void>()> closeIncidentNotifications;
    // Gives the notification service the handler of a click on an incident's notification.
    std::function<void(std::function<void(const QString& incidentId)>)> setNotificationClickHandler;
};

extern const Provider<MonitoringHooks> monitoringHooksProvider;

} // namespace zt
