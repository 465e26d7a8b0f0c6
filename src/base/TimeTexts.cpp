#include "base/TimeTexts.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

namespace zt {

namespace {

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text)
{
    // Extended and basic forms, "T" or a space between date and time, any number of second
    // fractions, "Z" or an offset with or without its colon.
    static const QRegularExpression iso(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QString fraction = m.captured(7);
    const int ms = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (m.captured(8).isEmpty())
        return QDateTime(date, time);
    int offsetSeconds = 0;
    if (!m.captured(9).isEmpty()) {
        const int minutes = m.captured(11).toInt();
        if (minutes > 59)
            return std::nullopt;
        offsetSeconds =
            (m.captured(10).toInt() * 3600 + minutes * 60) * (m.captured(9) == u"-" ? -1 : 1);
    }
    // An offset that no zone has (beyond 14 hours) makes an invalid time, not a time.
    QDateTime parsed(date, time, QTimeZone(offsetSeconds));
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

std::optional<QDateTime> parseEpochOrIsoDate(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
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
    if (seconds < 0)
        return QStringLiteral("00:00");
    const QString minutesAndSeconds = twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
    if (seconds < 3600)
        return minutesAndSeconds;
    return QString::number(seconds / 3600) + u':' + minutesAndSeconds;
}

} // namespace zt
