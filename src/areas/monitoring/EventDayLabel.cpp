/*
 * Writes a day as a heading with the weekday first, in the word order of the chosen language.
 */
#include "areas/monitoring/EventDayLabel.h"

#include <QtCore/QLocale>

namespace zt {

namespace {

QString upperFirst(QString text)
{
    // Qt gives an empty weekday name for an invalid date, and an empty string has no first
    // character to change.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

QString eventDayLabel(const QDate& day, AppLocale locale)
{
    const QLocale language = qtLocaleOf(locale);
    const QString weekday = upperFirst(language.dayName(day.dayOfWeek(), QLocale::LongFormat));
    const QString month = language.standaloneMonthName(day.month(), QLocale::LongFormat);
    const QString date = QString::number(day.day());
    const QString year = QString::number(day.year());
    switch (locale) {
    case AppLocale::ru:
        return weekday + QStringLiteral(", ") + date + u' ' + month + u' ' + year +
               QStringLiteral(" г.");
    case AppLocale::kk:
        // Kazakh puts the year before the day and the month.
        return weekday + QStringLiteral(", ") + year + QStringLiteral(" ж. ") + date + u' ' + month;
    case AppLocale::en:
        break;
    }
    // For 9 May 2024 in English this gives "Thursday, 9 May 2024".
    return weekday + QStringLiteral(", ") + date + u' ' + month + u' ' + year;
}

} // namespace zt
