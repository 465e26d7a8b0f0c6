/*
 * Declares a two-value enumeration that tells devices from virtual objects.
 */
#pragma once

#include "ui/Enumeration.h"

namespace zt {

ZT_ENUM(PersonalSpaceKind, device, virtualObject)

} // namespace zt
