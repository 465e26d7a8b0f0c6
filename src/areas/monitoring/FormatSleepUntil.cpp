/*
 * Parses a wake time and writes it with the language's month name, or gives an empty text when it
 * does not parse.
 */
#include "areas/monitoring/FormatSleepUntil.h"

#include "base/TimeTexts.h"

namespace zt {

QString formatSleepUntil(const QString& until, AppLocale locale)
{
    const std::optional<QDateTime> end = parseEpochOrIsoDate(until);
    if (!end || !end->isValid())
        return {};
    return qtLocaleOf(locale).toString(*end, QStringLiteral("d MMMM, HH:mm"));
}

} // namespace zt
