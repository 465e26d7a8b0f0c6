/*
 * Declares the three groups space, device and danger as an enumeration.
 */
#pragma once

#include "base/Enumeration.h"

namespace zt {

ZT_ENUM(ObjectSettingsGroup, space, device, danger)

} // namespace zt
