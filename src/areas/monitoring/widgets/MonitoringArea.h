#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// The live monitoring: the first section of the navigation bar.
AreaRegistration monitoringArea();

} // namespace zt
