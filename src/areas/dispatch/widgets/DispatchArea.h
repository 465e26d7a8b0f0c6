#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// The response teams' map, reached from other screens.
AreaRegistration dispatchArea();

} // namespace zt
