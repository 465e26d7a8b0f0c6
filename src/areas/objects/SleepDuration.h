#pragma once

#include "l10n/AppLocale.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// How long a device may be put to sleep, in whole minutes.
inline constexpr int kShortestSleepMinutes = 1;
inline constexpr int kLongestSleepMinutes = 300;
// The durations the sleep dialog offers with one press.
inline constexpr int kSleepPresets[] = {1, 5, 15, 30};

// The minutes the sleep dialog would send: the typed field, trimmed, when it holds a decimal
// number from 1 to 300; the chosen preset while the field is empty; nothing otherwise ("0",
// "301", "abc", "1.5", "-5").
std::optional<int> sleepDurationMinutes(const QString& typed, std::optional<int> preset);

// A preset's label: "на 1 минуту", "на 5 минут"; "5 минут"; "for 1 minute", "for 5 minutes".
QString sleepPresetLabel(int minutes, AppLocale locale);

} // namespace zt
