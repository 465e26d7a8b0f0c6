#pragma once

#include "api/live/AlertsSocket.h"
#include "app/state/ProviderScope.h"
#include "console/live/AlertsDispatch.h"

namespace zt {

// The alerts channel's hooks as the console composes them: the session's token with the company
// of the company state (loaded when not known yet), the console's dispatch table, the objects
// subscription flag and the alarm's end on a disconnect, each from the area it belongs to. Put in
// place in the root scope at start-up. The table is built once, from the list of areas, before
// the override is made, and outlives every scope it is put in.
ProviderOverride consoleAlertsHooksOverride(const AlertsDispatch& table);
AlertsSocket::Hooks consoleAlertsHooks(ProviderScope& scope, const AlertsDispatch& table);

} // namespace zt
