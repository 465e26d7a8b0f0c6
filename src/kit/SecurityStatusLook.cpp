/*
 * Maps a security state to its label and text colour in a single switch, from which the public
 * functions each take the part they need, so a state's label and colour are chosen together.
 */
#include "kit/SecurityStatusLook.h"

#include "base/Palette.h"
#include "l10n/texts/SecurityStatusTexts.h"

namespace zt {

namespace {

struct StatusLook
{
    // A reference, because securityStatusText hands it on after this struct is gone; the label
    // must therefore be a static object.
    const Text& label;
    quint32 colour;
};

StatusLook statusLook(SecurityStatusView status)
{
    using S = SecurityStatusView;
    using T = SecurityStatusTexts;
    // There is no default case, so a compiler can warn when a new state lacks one. The unknown
    // state leaves the switch and gets the muted look below it.
    switch (status) {
    case S::armed:
        return {T::armed, palette::accentBlue};
    case S::disarmed:
        return {T::disarmed, palette::secondaryText};
    case S::nightMode:
        return {T::nightMode, palette::violet};
    case S::partlyArmed:
        return {T::partlyArmed, palette::accentBlue};
    case S::exitDelay:
        return {T::exitDelay, palette::warningAmber};
    case S::entryDelay:
        return {T::entryDelay, palette::warningAmber};
    case S::disarmedDelay:
        return {T::disarmedDelay, palette::warningAmber};
    case S::alarm:
        return {T::alarm, palette::accentRed};
    case S::fire:
        return {T::fire, palette::accentRed};
    case S::sleep:
        return {T::sleep, palette::secondaryText};
    case S::offline:
        return {T::offline, palette::accentRed};
    case S::online:
        return {T::online, palette::accentBlue};
    case S::unknown:
        break;
    }
    return {T::unknown, palette::mutedText};
}

} // namespace

const Text& securityStatusText(SecurityStatusView status)
{
    return statusLook(status).label;
}

QString securityStatusLabel(SecurityStatusView status)
{
    return statusLook(status).label();
}

quint32 securityStatusColour(SecurityStatusView status)
{
    return statusLook(status).colour;
}

} // namespace zt
