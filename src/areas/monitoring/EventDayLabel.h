#pragma once

#include "l10n/AppLocale.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace zt {

// The caption of one day of the timeline: weekday, day, stand-alone month name and year in the
// language's own order, the weekday upper case first: "Понедельник, 7 декабрь 2026 г.",
// "Дүйсенбі, 2026 ж. 7 желтоқсан", "Monday, 7 December 2026".
QString eventDayLabel(const QDate& day, AppLocale locale);

} // namespace zt
