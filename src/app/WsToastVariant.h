#pragma once

#include "base/Enumeration.h"

namespace zt {

// How an in-app banner shows itself: with buttons over the page, or quietly.
ZT_ENUM(WsToastVariant, modal, quiet)

} // namespace zt
