#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/facilities/MyFacility.h"

namespace zt {

// The facility as the object card shows it: its entry read as a virtual-object row or as a
// row of a device of the maker's line. The device row knows nothing of "connectivity" and
// "isConnected", so the facility's own reading of the connection stands, and an entry without
// a title of its own is named as its tile names it.
MonitoredObject facilityObject(const MyFacility& facility);

} // namespace zt
