/*
 * Picks the chronology entries a filter chip shows and prepares the texts and day limits around
 * them. The functions keep no state, and filteredTimeline leaves the order of the history as it
 * came.
 */
#include "areas/objects/card/TimelineFilter.h"

#include "areas/objects/texts/ObjectTimelineTexts.h"

#include <QtCore/QStringList>

namespace zt {

bool timelineFilterMatches(const QString& filter, const HubIncidentHistoryItem& entry)
{
    // The comparison is case-sensitive, so "alarm" does not match "ALARM".
    return filter == kTimelineAll || entry.type == filter;
}

QList<HubIncidentHistoryItem> filteredTimeline(const QString& filter,
                                               const QList<HubIncidentHistoryItem>& history)
{
    QList<HubIncidentHistoryItem> shown;
    for (const HubIncidentHistoryItem& entry : history) {
        if (timelineFilterMatches(filter, entry))
            shown.append(entry);
    }
    return shown;
}

QString timelineMetaLine(const HubIncidentHistoryItem& entry)
{
    QStringList parts;
    if (!entry.createDate.isEmpty())
        parts.append(entry.createDate);
    if (!entry.createdBy.isEmpty())
        parts.append(ObjectTimelineTexts::initiator() + entry.createdBy);
    return parts.join(QStringLiteral(" · "));
}

QDate firstTimelineDay()
{
    return QDate(2020, 1, 1);
}

QDate lastTimelineDay(const QDate& today)
{
    // Counted in days, not by calendar year: 2024-01-01 gives 2024-12-31, as 2024 has 366 days.
    return today.addDays(365);
}

QString timelineDayText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace zt
