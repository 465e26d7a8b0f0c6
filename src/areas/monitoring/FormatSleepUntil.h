#pragma once

#include "l10n/AppLocale.h"

#include <QtCore/QString>

namespace zt {

// When a sleeping object wakes, "d MMMM, HH:mm" with the month written out in the language
// ("7 декабря, 09:05", "7 желтоқсан, 09:05", "7 December, 09:05") in local time; empty for a
// time that does not read (parseEpochOrIsoDate).
QString formatSleepUntil(const QString& until, AppLocale locale);

} // namespace zt
