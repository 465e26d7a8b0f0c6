#pragma once

#include "base/Enumeration.h"

namespace zt {

// The stage of a console update, private to the update banner.
ZT_ENUM_AS(UpdateStage, "_Stage", idle, downloading, ready, error)

} // namespace zt
