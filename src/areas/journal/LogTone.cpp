/*
 * Maps an event's tone to its drawing colour.
 */
#include "areas/journal/LogTone.h"

#include "base/Palette.h"

namespace zt {

quint32 toneColour(LogTone tone)
{
    switch (tone) {
    case LogTone::ok:
        return palette::accentBlue;
    case LogTone::warn:
        return palette::warningAmber;
    case LogTone::alarm:
        return palette::accentRed;
    case LogTone::muted:
        // Leaves the switch for the faint white below, as would a value outside the enumeration.
        break;
    }
    // White at 15 %: 0.15 × 255 rounds to 0x26.
    return 0x26FFFFFF;
}

} // namespace zt
