/*
 * Works out how long a sleep lasts from the typed text or a preset, and words the preset labels in
 * three languages.
 */
#include "areas/objects/SleepDuration.h"

#include <QtCore/QRegularExpression>

namespace zt {

std::optional<int> sleepDurationMinutes(const QString& typed, std::optional<int> preset)
{
    const QString text = typed.trimmed();
    // Blanks alone count as an empty field; the preset is returned without a range check and may
    // itself be absent.
    if (text.isEmpty())
        return preset;
    // Digits only: no sign, no fraction, no digits of other scripts; more than three cannot
    // be in range.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    // At most three digits are left, so this cannot overflow: "007" gives 7, and "999" is stopped
    // by the range check below.
    const int minutes = text.toInt();
    if (minutes < kShortestSleepMinutes || minutes > kLongestSleepMinutes)
        return std::nullopt;
    return minutes;
}

QString sleepPresetLabel(int minutes, AppLocale locale)
{
    const QString number = QString::number(minutes);
    switch (locale) {
    case AppLocale::ru: {
        const QString word = minutes == 1                   ? QStringLiteral("минуту")
                             : minutes >= 2 && minutes <= 4 ? QStringLiteral("минуты")
                                                            : QStringLiteral("минут");
        return QStringLiteral("на ") + number + u' ' + word;
    }
    case AppLocale::kk:
        return number + QStringLiteral(" минут");
    case AppLocale::en:
        // English also serves as the fallback after the switch.
        break;
    }
    return QStringLiteral("for ") + number +
           (minutes == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes"));
}

} // namespace zt
