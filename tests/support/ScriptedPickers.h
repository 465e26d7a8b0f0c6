#pragma once

#include "kit/components/DateTimePickers.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QTime>

#include <optional>

namespace zt::testing {

// Date and time pickers that answer what the test says, at once, and remember how each was
// opened. A queued date answer goes first; without one the date picker answers nextDate (none
// means cancelled), as the time picker answers nextTime.
class ScriptedPickers : public DateTimePickers
{
public:
    QList<std::optional<QDate>> dateAnswers;
    std::optional<QDate> nextDate;
    std::optional<QTime> nextTime;
    // Each date picker's initial day, and each opening whole: initial, first and last day.
    QList<QDate> openedDates;
    QList<QList<QDate>> dateOpenings;
    QList<QTime> openedTimes;
    // The range of the last date picker.
    QDate first;
    QDate last;

    QFuture<std::optional<QDate>> pickDate(QWidget*, const QDate& initial, const QDate& from,
                                           const QDate& to) override
    {
        openedDates << initial;
        dateOpenings.append({initial, from, to});
        first = from;
        last = to;
        return QtFuture::makeReadyFuture(dateAnswers.isEmpty() ? nextDate
                                                               : dateAnswers.takeFirst());
    }
    QFuture<std::optional<QTime>> pickTime(QWidget*, const QTime& initial) override
    {
        openedTimes << initial;
        return QtFuture::makeReadyFuture(nextTime);
    }
};

} // namespace zt::testing
