/*
 * Passes the service's word on the session to the socket and the session's notifiers; the message
 * type alone decides, and the body is not read.
 */
#include "api/live/SessionLiveHandlers.h"

#include "api/access/Privileges.h"
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "l10n/texts/AuthTexts.h"

namespace zt {

namespace {

void onSessionRevoked(ProviderScope& scope, const QJsonObject&, const QString&)
{
    // Closed before the sign-out, which clears the session only after a logout call; the old
    // stream would otherwise go on delivering until then.
    scope.read(alertsSocketProvider).disconnectAlertsSocket();
    scope.notifier(authProvider).forceSignOut(AuthTexts::sessionRevoked);
}

void onPrivilegesChanged(ProviderScope& scope, const QJsonObject&, const QString&)
{
    scope.notifier(privilegesProvider).reloadPrivileges();
}

} // namespace

QList<LiveHandler> sessionLiveHandlers()
{
    return {
        {.type = QStringLiteral("SESSION_REVOKED"), .handle = onSessionRevoked},
        {.type = QStringLiteral("PRIVILEGES_CHANGED"), .handle = onPrivilegesChanged},
    };
}

} // namespace zt
