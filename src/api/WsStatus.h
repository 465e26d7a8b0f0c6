/*
 * Names the three states a connection can be in: disconnected, connecting and connected.
 */
#pragma once

#include "base/Enumeration.h"

namespace zt {

ZT_ENUM(WsStatus, disconnected, connecting, connected)

} // namespace zt
