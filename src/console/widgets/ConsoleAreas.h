#pragma once

#include "console/live/AlertsDispatch.h"
#include "kit/screen/AreaCatalogue.h"

namespace zt {

// Every area of the console, put together from its own registration. The root scope takes its
// routes with consoleAreas().routesOverride().
const AreaCatalogue& consoleAreas();

// The alerts channel's dispatch table of those areas, with the channel's and the session's own
// handlers; built on first use, which start-up makes before the channel can open.
const AlertsDispatch& consoleAlertsDispatch();

// What one area shows for another that it cannot reach itself (the journal's rows open
// monitoring's incident history); the root scope takes these with the routes.
QList<ProviderOverride> consoleAreaServices();

} // namespace zt
