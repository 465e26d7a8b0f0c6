#pragma once

#include "kit/screen/AreaRegistration.h"

namespace zt {

// Event forwarding, reached from the account menu.
AreaRegistration relayArea();

} // namespace zt
