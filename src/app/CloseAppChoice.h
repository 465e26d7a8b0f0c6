#pragma once

#include "base/Enumeration.h"

namespace zt {

// The answer of the close dialog.
ZT_ENUM(CloseAppChoice, minimize, exit, cancel)

} // namespace zt
