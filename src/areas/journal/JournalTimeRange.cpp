/*
 * Takes the filter's four texts out of the state and tests the end date against a day.
 */
#include "areas/journal/JournalTimeRange.h"

#include "areas/journal/JournalState.h"
#include "base/TextForm.h"

namespace zt {

QString JournalTimeRange::toString() const
{
    return TextForm(*this).str();
}

JournalTimeRange JournalTimeRange::of(const JournalState& state)
{
    return {state.fromDate, state.fromTime, state.toDate, state.toTime};
}

bool JournalTimeRange::reachesToday(const QDate& today) const
{
    // Texts are compared, so "2024-5-1" does not match "2024-05-01".
    return toDate.isEmpty() || toDate == today.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace zt
