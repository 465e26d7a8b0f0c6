/*
 * Reads the times a service sends as text and words them for display, as elapsed time or as a
 * countdown. Both readings take the current time from the caller, so a display must call again to
 * move on. An elapsed time starts from ISO-8601 text only, while a countdown also accepts epoch
 * numbers.
 */
#include "base/TimeTexts.h"

#include "base/IsoDateTimeFields.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

namespace zt {

namespace {

// Two is the least width, not the most: 5 gives "05" and 120 hours stay "120".
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text)
{
    const std::optional<IsoDateTimeFields> fields = readIsoDateTimeFields(text);
    if (!fields)
        return std::nullopt;
    if (!fields->offsetSeconds)
        return QDateTime(fields->date, fields->time);
    // An offset that no zone has (beyond 14 hours) makes an invalid time, not a time.
    QDateTime parsed(fields->date, fields->time, QTimeZone(*fields->offsetSeconds));
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

std::optional<QDateTime> parseEpochOrIsoDate(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Numbers are tried before dates, so a bare "20240501" is taken as seconds. Digits too many
    // for 64 bits fail the conversion and go on to the ISO reader.
    static const QRegularExpression integer(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        const qint64 value = text.trimmed().toLongLong(&ok);
        if (ok) {
            // Seconds reach 100 000 000 000 only in the year 5138; milliseconds pass it in 1973.
            return value <= 100'000'000'000LL ? QDateTime::fromSecsSinceEpoch(value)
                                              : QDateTime::fromMSecsSinceEpoch(value);
        }
    }
    if (auto parsed = parseIsoDateTime(text))
        return parsed->toLocalTime();
    return std::nullopt;
}

ElapsedReading readElapsed(const QString& startTime, const QDateTime& now)
{
    const std::optional<QDateTime> start =
        startTime.isEmpty() ? std::nullopt : parseIsoDateTime(startTime);
    if (!start)
        return {kNoTimeText.toString(), false, false};
    // A start later than now gives zero. Part-seconds are dropped, so 29 999 ms is 29 and does not
    // yet reach the warning at 30.
    const qint64 seconds = std::max<qint64>(0, start->msecsTo(now) / 1000);
    const QString text = twoDigits(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':' +
                         twoDigits(seconds % 60);
    return {text, seconds >= kElapsedWarningSeconds, true};
}

QString sleepCountdownText(const QString& until, const QDateTime& now)
{
    const std::optional<QDateTime> end = parseEpochOrIsoDate(until);
    if (!end)
        return kNoTimeText.toString();
    // Cut toward zero, so the last part-second before the end still reads as 00:00.
    const qint64 seconds = now.msecsTo(*end) / 1000;
    // Only a full second past the end gets here; up to 999 ms past it, the division gives 0 and
    // the lines below print "00:00" too.
    if (seconds < 0)
        return QStringLiteral("00:00");
    const QString minutesAndSeconds = twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
    if (seconds < 3600)
        return minutesAndSeconds;
    // The hours go without padding, unlike in readElapsed(): 5400 s gives "1:30:00".
    return QString::number(seconds / 3600) + u':' + minutesAndSeconds;
}

} // namespace zt
