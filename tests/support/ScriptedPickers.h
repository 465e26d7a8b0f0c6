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
    // The language each date picker was opened in; none for the console's own.
    QList<std::optional<AppLocale>> dateLocales;
    // The range of the last date picker.
    QDate first;
    QDate last;

    QFuture<std::optional<QDate>> pickDate(QWidget*, const QDate& initial, const QDate& from,
                                           const QDate& to) override
    {
        dateLocales.append(std::nullopt);
        return answerDate(initial, from, to);
    }
    QFuture<std::optional<QDate>> pickDateIn(QWidget*, const QDate& initial, const QDate& from,
                                             const QDate& to, AppLocale locale) override
    {
        dateLocales.append(locale);
        return answerDate(initial, from, to);
    }
    QFuture<std::optional<QTime>> pickTime(QWidget*, const QTime& initial) override
    {
        openedTimes << initial;
        return QtFuture::makeReadyFuture(nextTime);
    }

private:
    QFuture<std::optional<QDate>> answerDate(const QDate& initial, const QDate& from,
                                             const QDate& to)
    {
        openedDates << initial;
        dateOpenings.append({initial, from, to});
        first = from;
        last = to;
        return QtFuture::makeReadyFuture(dateAnswers.isEmpty() ? nextDate
                                                               : dateAnswers.takeFirst());
    }
};

} // namespace zt::testing
