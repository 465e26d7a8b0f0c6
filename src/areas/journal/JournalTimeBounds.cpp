#include "areas/journal/JournalTimeBounds.h"

#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/JournalState.h"
#include "base/IsoInstant.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

namespace zt {

namespace {

// An end time names a whole minute.
constexpr qint64 kEndMinuteSeconds = 59;

std::optional<QDateTime> localBound(const QString& date, const QString& time)
{
    return parseIsoDateTime(date + u'T' + time);
}

// An entry in local time is compared as QDateTime compares it, wall clock to wall clock where
// the two share their offset; any other is one instant against another, as QDateTime would
// compare it too, without asking the zone for the bound's offset again.
bool comparesByInstant(const QDateTime& created, const QDateTime& bound)
{
    return created.timeSpec() != Qt::LocalTime && created.isValid() && bound.isValid();
}

} // namespace

JournalTimeBounds JournalTimeBounds::read(const JournalState& state, const QDate& today)
{
    JournalTimeBounds bounds;
    bounds.fromDate = state.fromDate;
    bounds.fromTime = state.fromTime;
    bounds.endDate = journalFilterEndDate(state, today);
    bounds.toTime = state.toTime;
    bounds.start = localBound(bounds.fromDate, bounds.fromTime);
    if (bounds.start && bounds.start->isValid())
        bounds.startMs = bounds.start->toMSecsSinceEpoch();
    if (const std::optional<QDateTime> end = localBound(bounds.endDate, bounds.toTime)) {
        bounds.last = end->addSecs(kEndMinuteSeconds);
        if (bounds.last->isValid())
            bounds.lastMs = bounds.last->toMSecsSinceEpoch();
    }
    return bounds;
}

bool JournalTimeBounds::readFrom(const JournalState& state, const QDate& today) const
{
    return fromDate == state.fromDate && fromTime == state.fromTime && toTime == state.toTime &&
           endDate == journalFilterEndDate(state, today);
}

bool JournalTimeBounds::admits(const std::optional<QDateTime>& created) const
{
    if (!created)
        return true;
    if (start) {
        const bool before = comparesByInstant(*created, *start)
                                ? created->toMSecsSinceEpoch() < startMs
                                : *created < *start;
        if (before)
            return false;
    }
    if (!last)
        return true;
    return comparesByInstant(*created, *last) ? created->toMSecsSinceEpoch() <= lastMs
                                              : *created <= *last;
}

bool JournalTimeBounds::admitsCreateDate(const QString& createDate) const
{
    const std::optional<IsoInstant> created = knownIsoInstant(createDate);
    if (!created || (start && !start->isValid()) || (last && !last->isValid()))
        return admits(parseIsoDateTime(createDate));
    if (start && created->msecs < startMs)
        return false;
    return !last || created->msecs <= lastMs;
}

QString JournalTimeBounds::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
