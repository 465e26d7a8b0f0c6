#pragma once

#include "base/Enumeration.h"

namespace zt {

// Labels and routes index by position, so the order is fixed.
ZT_ENUM(MonitoredObjectType, hub, noda, virtual_)

} // namespace zt
