#pragma once

#include "base/Enumeration.h"

namespace zt {

// What the device configuration screen lists: the device's zones, its groups (the device calls
// them partitions) or its users.
ZT_ENUM(DeviceConfigMode, zones, partitions, users)

} // namespace zt
