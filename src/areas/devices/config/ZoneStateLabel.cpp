/*
 * Turns a zone record's "state" into a text and its colour in two steps: the value is reduced to a
 * whole number or nothing, then looked up among six codes. Either step can end in the empty label.
 */
#include "areas/devices/config/ZoneStateLabel.h"

#include "base/Palette.h"
#include "base/TextForm.h"

#include <QtCore/QJsonValue>

#include <cmath>

namespace zt {

namespace zone_state_label {

// The state must be a whole number: "1.5" or 1.5 is no state the device reports.
std::optional<int> stateCode(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double raw = value.toDouble();
        // The bound comes before the cast because converting a double beyond int's range is
        // undefined: 1e12 gives none, 3.0 gives 3.
        if (raw != std::trunc(raw) || std::abs(raw) > 100)
            return std::nullopt;
        return int(raw);
    }
    if (value.isString()) {
        bool ok = false;
        // Blanks around the digits are allowed, so " 3 " reads as 3. No bound applies here: "250"
        // comes back as 250 and ends in the default case.
        const int code = value.toString().trimmed().toInt(&ok);
        if (ok)
            return code;
    }
    return std::nullopt;
}

} // namespace zone_state_label

QString ZoneStateLabel::toString() const
{
    return TextForm(*this).str();
}

ZoneStateLabel zoneStateLabel(const QJsonObject& record)
{
    const std::optional<int> code =
        zone_state_label::stateCode(record.value(QLatin1StringView("state")));
    if (!code)
        return {};
    switch (*code) {
    case 1:
        return {QStringLiteral("Тревога"), palette::accentRed};
    case 2:
        return {QStringLiteral("Пожарная предупреждение"), palette::warningAmber};
    case 3:
        return {QStringLiteral("Пожарная тревога"), palette::accentRed};
    case 4:
        return {QStringLiteral("Короткая замыкание"), palette::warningAmber};
    case 5:
        return {QStringLiteral("Обрыв цепи"), palette::warningAmber};
    case 6:
        return {QStringLiteral("Неисправность"), palette::warningAmber};
    default:
        return {};
    }
}

} // namespace zt
