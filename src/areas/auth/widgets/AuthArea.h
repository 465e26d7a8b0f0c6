#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// The public pages: signing in ("/") and registering an engineer ("/register").
AreaRegistration authArea();

} // namespace zt
