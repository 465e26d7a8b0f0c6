#pragma once

#include "base/Enumeration.h"

#include <QtCore/QString>

namespace zt {

// The modem's network mode, in the order the selector lists them.
ZT_ENUM(NodaNetMode, auto_, g2, lte, g2lte)

// Sent as "mode" and compared with the device's "netMode", letter case included.
QString netModeCode(NodaNetMode mode);
// The label the mode carries; the screens translate only auto's.
QString netModeStoredLabel(NodaNetMode mode);

} // namespace zt
