#pragma once

#include "base/ValueType.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct JournalState;

// The journal filter's time range as read from its texts: from the start bound to the end of
// the end bound's minute. Reading a local bound asks the system's zone each time, so the range
// is read once and kept with the filter until one of the texts it was read from changes.
struct JournalTimeBounds
{
    // The texts the range was read from; the end date is the one in effect (today's while the
    // end follows today).
    QString fromDate;
    QString fromTime;
    QString endDate;
    QString toTime;
    // None where a bound does not read; the end already admits its whole last minute.
    std::optional<QDateTime> start;
    std::optional<QDateTime> last;
    // The same instants as milliseconds since the epoch, for entries not in local time.
    qint64 startMs = 0;
    qint64 lastMs = 0;

    ZT_VALUE(JournalTimeBounds, fromDate, fromTime, endDate, toTime, start, last, startMs, lastMs);

    static JournalTimeBounds read(const JournalState& state, const QDate& today);
    // Whether this range is the one read from the state's texts on that day.
    bool readFrom(const JournalState& state, const QDate& today) const;
    // Whether an entry created then falls inside; an entry without a time always does.
    bool admits(const std::optional<QDateTime>& created) const;
    // The same for an entry's creation text, read without building a local QDateTime where its
    // instant is known (knownIsoInstant). Such an instant lies days from any change of the local
    // offset, so comparing it with a bound instant by instant gives what comparing wall clocks
    // would.
    bool admitsCreateDate(const QString& createDate) const;
};

} // namespace zt
