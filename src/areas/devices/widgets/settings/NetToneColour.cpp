/*
 * Maps network tones and the inactive channel to palette colours, so that the network cards share
 * one colour scheme.
 */
#include "areas/devices/widgets/settings/NetToneColour.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

QColor netToneColour(NetTone tone)
{
    switch (tone) {
    case NetTone::good:
        return colourAt(palette::accentBlue);
    case NetTone::degraded:
        return colourAt(palette::warningAmber);
    case NetTone::down:
        return colourAt(palette::accentRed);
    case NetTone::noData:
        return colourAt(palette::secondaryText);
    }
    // Reached only by a value outside the cases above; without a default the compiler can warn
    // when an enumerator is not handled.
    return colourAt(palette::secondaryText);
}

QColor inactiveChannelColour()
{
    return colourAt(palette::mutedText);
}

} // namespace zt
