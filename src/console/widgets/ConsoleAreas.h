#pragma once

#include "kit/screen/AreaCatalogue.h"

namespace zt {

// Every area of the console, put together from its own registration. The root scope takes its
// routes with consoleAreas().routesOverride().
const AreaCatalogue& consoleAreas();

} // namespace zt
