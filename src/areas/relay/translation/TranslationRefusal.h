#pragma once

#include "base/Enumeration.h"

namespace zt {

// Why an event is not forwarded to one receiver, in the order translation tests them.
ZT_ENUM(TranslationRefusal, codeNotForwarded, noEventCode, objectNotRegistered, noObjectRegistered,
        noAccountNumber)

} // namespace zt
