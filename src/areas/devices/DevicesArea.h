#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// The devices have no section of their own: what they bring to the console is their part of
// the alerts channel, which every screen that shows a device reads.
AreaRegistration devicesArea();

} // namespace zt
