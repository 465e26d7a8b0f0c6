#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

class AlertsDispatch;
class ProviderScope;

// The console's dispatch table of the alerts channel, put together once from the channel's own
// handlers, the session's, and each area's contribution (its <area>LiveHandlers() in its logic
// library). Built at start-up by consoleAlertsHooksOverride(), so that a type claimed twice at
// one rank stops the console there.
const AlertsDispatch& consoleAlertsDispatch();

// One decoded message through that table. The handlers read the notifiers of the scope as they
// are at the moment of the message and are not awaited.
void dispatchAlertsMessage(ProviderScope& scope, const QJsonObject& message,
                           const QString& messageKey);

} // namespace zt
