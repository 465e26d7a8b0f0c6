#pragma once

#include "base/Enumeration.h"

namespace zt {

// Which response teams the teams tab lists.
ZT_ENUM(DispatcherGbrTab, online, offline)

} // namespace zt
