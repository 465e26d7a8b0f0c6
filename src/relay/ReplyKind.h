#pragma once

#include "ui/Enumeration.h"

namespace zt {

// A byte or message that is neither gives no reply at all.
ZT_ENUM(ReplyKind, ack, nak)

} // namespace zt
