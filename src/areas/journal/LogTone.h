#pragma once

#include "base/Enumeration.h"

namespace zt {

ZT_ENUM(LogTone, ok, warn, alarm, muted)

} // namespace zt
