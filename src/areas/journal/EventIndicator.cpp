/*
 * Gives an event indicator its text form, its label and its place in the colour order. The label
 * depends on the kind alone and the rank on the colour alone, so two indicators may share a rank
 * and still have different labels.
 */
#include "areas/journal/EventIndicator.h"

#include "areas/journal/texts/IncidentTexts.h"
#include "base/Palette.h"
#include "base/TextForm.h"

namespace zt {

QString EventIndicator::toString() const
{
    return TextForm(*this).str();
}

namespace {

// The switch has no default branch, so a compiler can warn when a new kind is added without a
// text. Until it gets one, such a kind falls out of the switch and is labelled as generic.
const Text& eventKindText(IncidentEventKind kind)
{
    using K = IncidentEventKind;
    using T = IncidentTexts;
    switch (kind) {
    case K::panicButton:
        return T::eventKindPanicButton;
    case K::fire:
        return T::eventKindFire;
    case K::smoke:
        return T::eventKindSmoke;
    case K::gas:
        return T::eventKindGas;
    case K::temperature:
        return T::eventKindTemperature;
    case K::leak:
        return T::eventKindLeak;
    case K::battery:
        return T::eventKindBattery;
    case K::power:
        return T::eventKindPower;
    case K::connection:
        return T::eventKindConnection;
    case K::tamper:
        return T::eventKindTamper;
    case K::motion:
        return T::eventKindMotion;
    case K::securityZone:
        return T::eventKindSecurityZone;
    case K::door:
        return T::eventKindDoor;
    case K::alarm:
        return T::eventKindAlarm;
    case K::duress:
        return T::eventKindDuress;
    case K::intrusion:
        return T::eventKindIntrusion;
    case K::hubOffline:
        return T::eventKindHubOffline;
    case K::powerFault:
        return T::eventKindPowerFault;
    case K::networkFault:
        return T::eventKindNetworkFault;
    case K::deviceFault:
        return T::eventKindDeviceFault;
    case K::unknownCode:
        return T::eventKindUnknownCode;
    case K::generic:
        break;
    }
    return T::eventKindGeneric;
}

} // namespace

QString eventIndicatorLabel(const EventIndicator& indicator)
{
    // The text is resolved at the call, so a label kept by a caller does not follow a later change
    // of language.
    return eventKindText(indicator.kind)();
}

int indicatorColourRank(const EventIndicator& indicator)
{
    // By the RGB part: an indicator written without its alpha is still the same colour.
    constexpr quint32 rgb = 0x00FFFFFF;
    // Both the colour and the case values are masked, so 0xFF and 0x00 in the alpha byte lead to
    // the same rank. The three palette colours must differ in their RGB part, or the case labels
    // would collide and not compile.
    switch (indicator.colour & rgb) {
    case palette::fireOrange& rgb:
        return 0;
    case palette::accentRed& rgb:
        return 1;
    case palette::warningAmber& rgb:
        return 2;
    default:
        return 3;
    }
}

// Strictly less: for equal ranks it is false both ways round, as the standard sorting algorithms
// require.
bool indicatorRankedBefore(const EventIndicator& left, const EventIndicator& right)
{
    return indicatorColourRank(left) < indicatorColourRank(right);
}

} // namespace zt
