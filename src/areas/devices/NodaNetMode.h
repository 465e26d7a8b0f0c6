#pragma once

#include "base/EnumCodes.h"

#include <QtCore/QString>

namespace zt {

// The modem's network mode, in the order the selector lists them.
ZT_ENUM(NodaNetMode, auto_, g2, lte, g2lte)

// Sent as "mode" and compared with the device's "netMode", letter case included.
inline constexpr auto netModeCodes = enumCodes<NodaNetMode>({
    {NodaNetMode::auto_, "AUTO"},
    {NodaNetMode::g2, "G2"},
    {NodaNetMode::lte, "LTE"},
    {NodaNetMode::g2lte, "G2_LTE"},
});

QString netModeCode(NodaNetMode mode);
// The label the mode carries; the screens translate only auto's.
QString netModeStoredLabel(NodaNetMode mode);

} // namespace zt
