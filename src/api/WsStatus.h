#pragma once

#include "ui/Enumeration.h"

namespace zt {

ZT_ENUM(WsStatus, disconnected, connecting, connected)

} // namespace zt
