#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// The support tickets: the last section of the navigation bar.
AreaRegistration supportArea();

} // namespace zt
