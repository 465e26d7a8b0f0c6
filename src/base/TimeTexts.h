#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// An ISO-8601 date-time as the service writes them: "2024-05-01T10:20:30Z",
// "2024-05-01 10:20:30.123456+03:00", "20240501T102030", or a date alone. Without a zone it
// is local time. Anything else, and dates or times out of range, read as absent.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

// A time that the service sends either as a number since the Unix epoch (up to
// 100 000 000 000 seconds, milliseconds above) or as an ISO-8601 date-time; local time.
std::optional<QDateTime> parseEpochOrIsoDate(const QString& text);

// "—": what a time text shows when it has no time to show.
inline constexpr QStringView kNoTimeText = u"—";

// From this many seconds on, an elapsed time counts as long.
inline constexpr qint64 kElapsedWarningSeconds = 30;

struct ElapsedReading
{
    // "00:01:05"; kNoTimeText without a start time.
    QString text;
    // The elapsed time has reached kElapsedWarningSeconds.
    bool warning = false;
    // There is a start time, so the text changes as time goes on.
    bool ticking = false;

    bool operator==(const ElapsedReading&) const = default;
};

// The time since startTime (ISO-8601), in whole seconds and never below zero, as
// hours:minutes:seconds with the hours uncapped.
ElapsedReading readElapsed(const QString& startTime, const QDateTime& now);

// The time left until `until` (epoch or ISO-8601): "09:05" below an hour, "1:02:03" from an
// hour on, "00:00" once it has passed.
QString sleepCountdownText(const QString& until, const QDateTime& now);

} // namespace zt
