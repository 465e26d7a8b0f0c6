/*
 * Gives each backlight preset its wire name and its swatch colour.
 */
#include "areas/devices/NodaRgbPreset.h"

namespace zt {

QString rgbPresetCode(NodaRgbPreset preset)
{
    return rgbPresetCodes.code(preset);
}

quint32 rgbPresetColour(NodaRgbPreset preset)
{
    switch (preset) {
    case NodaRgbPreset::coldWhite:
        return 0xFFFFFF;
    case NodaRgbPreset::warmWhite:
        return 0xFFEB3B;
    case NodaRgbPreset::amber:
        return 0xFF6A00;
    case NodaRgbPreset::green:
        return 0x00FF00;
    }
    // A value outside the four presets paints black.
    return 0;
}

} // namespace zt
