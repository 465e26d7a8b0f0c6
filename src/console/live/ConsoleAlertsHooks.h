#pragma once

#include "api/live/AlertsSocket.h"
#include "app/state/ProviderScope.h"

namespace zt {

// The alerts channel's hooks as the console composes them: the session's token with the company
// of the company state (loaded when not known yet), the dispatcher of every area, the objects
// subscription flag. Put in place in the root scope at start-up.
ProviderOverride consoleAlertsHooksOverride();
AlertsSocket::Hooks consoleAlertsHooks(ProviderScope& scope);

} // namespace zt
