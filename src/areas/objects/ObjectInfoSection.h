#pragma once

#include "base/Enumeration.h"

namespace zt {

// The sections of the object information dialog, in the order it lists them; private to it.
ZT_ENUM_AS(ObjectInfoSection, "_Section", object, address, coordinates, contacts, security,
           schedule, contract)

} // namespace zt
