#pragma once

#include "base/Enumeration.h"

namespace zt {

// What the device configuration screen lists: the device's zones, its groups (the device calls
// them partitions), its users or the events it has recorded itself.
ZT_ENUM(DeviceConfigMode, zones, partitions, users, history)

} // namespace zt
