#pragma once

#include "base/EnumCodes.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace zt {

// The backlight presets in swatch order.
ZT_ENUM(NodaRgbPreset, coldWhite, warmWhite, amber, green)

// The name sent on the wire; the device applies its own colour for it.
inline constexpr auto rgbPresetCodes = enumCodes<NodaRgbPreset>({
    {NodaRgbPreset::coldWhite, "COLD_WHITE"},
    {NodaRgbPreset::warmWhite, "WARM_WHITE"},
    {NodaRgbPreset::amber, "AMBER"},
    {NodaRgbPreset::green, "GREEN"},
});

QString rgbPresetCode(NodaRgbPreset preset);
// 0xRRGGBB, only for painting the swatch: it is never sent as red, green and blue.
quint32 rgbPresetColour(NodaRgbPreset preset);

} // namespace zt
