#pragma once

#include "api/live/AlertsSocket.h"
#include "app/state/ProviderScope.h"

namespace zt {

// The alerts channel's hooks as the console composes them: the session's token with the company
// of the company state (loaded when not known yet), the console's dispatch table, the objects
// subscription flag and the alarm's end on a disconnect, each from the area it belongs to. Put in
// place in the root scope at start-up; making the override builds the dispatch table.
ProviderOverride consoleAlertsHooksOverride();
AlertsSocket::Hooks consoleAlertsHooks(ProviderScope& scope);

} // namespace zt
