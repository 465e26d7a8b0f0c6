#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// The events journal: a section of the navigation bar.
AreaRegistration journalArea();

} // namespace zt
