#pragma once

#include "base/EnumCodes.h"

#include <QtCore/QString>

#include <optional>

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

// The mode whose wire value is exactly the text; none for any other text or none.
std::optional<NodaNetMode> parseNetMode(const std::optional<QString>& text);
// The label shown in the current language: the stored one, auto's read "АВТО" in Russian and
// Kazakh.
QString netModeLabel(NodaNetMode mode);
// "Network type changed to " and the label, in the current language.
QString netModeChangedText(NodaNetMode mode);
// Why a mode change failed, by the answer's status; 0 when there was no answer.
QString netModeErrorText(int status);

} // namespace zt
