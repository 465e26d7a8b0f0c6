#pragma once

#include "base/Enumeration.h"

namespace zt {

// Why an arming scenario is refused; the order is the order of the checks.
ZT_ENUM(ScheduleValidationError, slotOutOfRange, timeOutOfRange, armTimeRequired, dateRequired,
        daysRequired, daysInvalid, partitionRequired)

} // namespace zt
