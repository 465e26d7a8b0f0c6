#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// The guarded objects (a section of the navigation bar, also opened at one hub) and the objects put
// aside in the trash.
AreaRegistration objectsArea();

} // namespace zt
