#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// The company's own pages, reached from the account menu.
AreaRegistration companyArea();

} // namespace zt
