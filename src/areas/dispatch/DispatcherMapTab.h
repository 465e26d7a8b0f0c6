#pragma once

#include "base/Enumeration.h"

namespace zt {

// Which list the dispatcher's side panel shows: the response teams or the alarm queue.
ZT_ENUM(DispatcherMapTab, gbr, alarms)

} // namespace zt
