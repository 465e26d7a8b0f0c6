#include "areas/devices/NodaRgbPreset.h"

namespace zt {

QString rgbPresetCode(NodaRgbPreset preset)
{
    switch (preset) {
    case NodaRgbPreset::coldWhite:
        return QStringLiteral("COLD_WHITE");
    case NodaRgbPreset::warmWhite:
        return QStringLiteral("WARM_WHITE");
    case NodaRgbPreset::amber:
        return QStringLiteral("AMBER");
    case NodaRgbPreset::green:
        return QStringLiteral("GREEN");
    }
    return {};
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
    return 0;
}

} // namespace zt
