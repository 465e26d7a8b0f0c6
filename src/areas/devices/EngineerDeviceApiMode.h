#pragma once

#include "base/Enumeration.h"

namespace zt {

// Which family of device paths the device card's commands use.
ZT_ENUM(EngineerDeviceApiMode, hub, noda, virtualObject)

} // namespace zt
