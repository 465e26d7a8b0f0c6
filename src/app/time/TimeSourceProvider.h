#pragma once

#include "app/state/Provider.h"
#include "app/time/TimeSource.h"

namespace zt {

// Where notifiers, services and screens get their time: the system's by default; a test puts
// its fake in place in the root scope and moves every clock reading and timer at once.
extern const Provider<TimeSource> timeSourceProvider;

} // namespace zt
