/*
 * Maps a modem network mode to its wire code, its stored label and its displayed label, and words
 * the outcome of a mode change.
 */
#include "areas/devices/NodaNetMode.h"

#include "areas/devices/texts/DeviceNetworkTexts.h"

namespace zt {

QString netModeCode(NodaNetMode mode)
{
    return netModeCodes.code(mode);
}

QString netModeStoredLabel(NodaNetMode mode)
{
    // Labels differ from wire codes, so they cannot be parsed back: g2lte shows as "2G+LTE" but
    // travels as "G2_LTE".
    switch (mode) {
    case NodaNetMode::auto_:
        return QStringLiteral("AUTO");
    case NodaNetMode::g2:
        return QStringLiteral("2G");
    case NodaNetMode::lte:
        return QStringLiteral("4G");
    case NodaNetMode::g2lte:
        return QStringLiteral("2G+LTE");
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

std::optional<NodaNetMode> parseNetMode(const std::optional<QString>& text)
{
    return text ? netModeCodes.fromCode(*text) : std::nullopt;
}

QString netModeLabel(NodaNetMode mode)
{
    return mode == NodaNetMode::auto_ ? DeviceNetworkTexts::autoLabel() : netModeStoredLabel(mode);
}

QString netModeChangedText(NodaNetMode mode)
{
    return DeviceNetworkTexts::modeChanged().arg(netModeLabel(mode));
}

QString netModeErrorText(int status)
{
    switch (status) {
    case 400:
        return DeviceNetworkTexts::invalidMode();
    case 401:
        return DeviceNetworkTexts::deviceAuthorization();
    case 408:
        return DeviceNetworkTexts::deviceUnavailable();
    case 422:
        return DeviceNetworkTexts::settingNotSaved();
    // Status 0, meaning no answer, ends here along with every status not listed above.
    default:
        return DeviceNetworkTexts::modeChangeFailed();
    }
}

} // namespace zt
