#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// Keeping the console up to date: no page of its own; its banner tops the public pages and the
// shell.
AreaRegistration updateArea();

} // namespace zt
