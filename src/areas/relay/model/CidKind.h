#pragma once

#include "base/Enumeration.h"

namespace zt {

// Which codes the event-code rules panel lists; private to that panel.
ZT_ENUM_AS(CidKind, "_CidKind", all, device, category)

} // namespace zt
