#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace zt {

// The events of one day of an object's timeline, newest first, under the day's caption.
struct EventHistoryGroup
{
    QString label;
    QList<QJsonObject> events;

    ZT_VALUE(EventHistoryGroup, label, events);
};

// The timeline shows this many days back; older events only when they belong to the incident.
inline constexpr qint64 kEventHistoryWindowSeconds = 14 * 24 * 3600;

// An event of the incident itself: made from the incident's own events ("__incidentSynthetic"
// true), or a journal entry whose "id" the incident lists.
bool isHighlightedEvent(const QJsonObject& event, const QSet<QString>& highlightedIds);

// The time of an event: the first of "createDate", "created_at", "date" that reads as ISO-8601,
// in the zone it is written in (parseShownDateTime); absent when none does.
std::optional<QDateTime> eventHistoryTime(const QJsonObject& event);

// The events grouped by the day they happened on, newest day and newest event first. An event
// without a time is left out, and so is one older than 14 days before now unless it is
// highlighted. Each group's caption is its day in the current language (eventDayLabel).
QList<EventHistoryGroup> groupEventsByDay(const QList<QJsonObject>& events,
                                          const QSet<QString>& highlightedIds,
                                          const QDateTime& now);

} // namespace zt
