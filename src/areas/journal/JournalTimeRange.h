#pragma once

#include "base/ValueType.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace zt {

struct JournalState;

// The four texts of the journal filter's time range, as its boxes show and edit them.
struct JournalTimeRange
{
    // "yyyy-MM-dd".
    QString fromDate;
    // "HH:mm".
    QString fromTime;
    QString toDate;
    QString toTime;

    ZT_VALUE(JournalTimeRange, fromDate, fromTime, toDate, toTime);

    static JournalTimeRange of(const JournalState& state);
    // Whether a range chosen on that day ends on the current day: its end date is empty or is
    // that day, so it keeps following today after midnight.
    bool reachesToday(const QDate& today) const;
};

} // namespace zt
