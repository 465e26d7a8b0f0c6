#pragma once

#include "base/Enumeration.h"

namespace zt {

// The security state of a guarded object as the status icon shows it; labels, icons and
// colours are tabled in this order.
ZT_ENUM(SecurityStatusView, armed, disarmed, nightMode, partlyArmed, exitDelay, entryDelay,
        disarmedDelay, alarm, fire, sleep, offline, online, unknown)

} // namespace zt
