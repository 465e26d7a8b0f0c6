/*
 * Tells a device from a virtual object as the two kinds.
 */
#pragma once

#include "base/Enumeration.h"

namespace zt {

ZT_ENUM(PersonalSpaceKind, device, virtualObject)

} // namespace zt
