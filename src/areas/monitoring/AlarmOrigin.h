#pragma once

#include "areas/monitoring/Incident.h"

namespace zt {

// Whether the incident says where the alarm came from: both coordinates read, and not the
// pair 0, 0 that a device without a fix reports.
bool hasAlarmOrigin(const Incident& incident);

} // namespace zt
