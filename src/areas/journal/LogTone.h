#pragma once

#include "base/Enumeration.h"

#include <QtCore/QtGlobal>

namespace zt {

ZT_ENUM(LogTone, ok, warn, alarm, muted)

// The colour an event of the tone is drawn in (0xAARRGGBB): blue, amber, red, and for a muted
// one white at 15 % opacity, so it stays in the background.
quint32 toneColour(LogTone tone);

} // namespace zt
