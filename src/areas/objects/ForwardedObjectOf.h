#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/relay/model/ForwardedObject.h"

namespace zt {

// The object as its forwarding view reads it: a virtual object with the partition it stands
// for, every other object without one.
ForwardedObject forwardedObjectOf(const MonitoredObject& object);

} // namespace zt
