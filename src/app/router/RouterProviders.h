#pragma once

#include "app/router/RouteSetup.h"
#include "app/router/Router.h"
#include "app/state/Provider.h"

namespace zt {

// Exists only as a root override; the router cannot be made without it.
extern const Provider<RouteSetup> routeSetupProvider;

// The router of the root scope, made of the route setup. Any layer may navigate through it
// without knowing the table.
extern const Provider<Router> routerProvider;

} // namespace zt
