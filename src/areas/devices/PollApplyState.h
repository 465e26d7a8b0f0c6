#pragma once

#include "base/Enumeration.h"

namespace zt {

// How far a device has taken up a new poll interval.
ZT_ENUM(PollApplyState, pending, applied, failed)

} // namespace zt
