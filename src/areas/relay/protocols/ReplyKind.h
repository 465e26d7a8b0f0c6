#pragma once

#include "base/Enumeration.h"

namespace zt {

// The parsers only produce ack and nak; unknown is treated as no reply at all.
ZT_ENUM(ReplyKind, ack, nak, unknown)

} // namespace zt
