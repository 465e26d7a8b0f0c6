/*
 * Declares a four-value enumeration of tones through the shared enumeration macro.
 */
#pragma once

#include "ui/Enumeration.h"

namespace zt {

ZT_ENUM(LogTone, ok, warn, alarm, muted)

} // namespace zt
