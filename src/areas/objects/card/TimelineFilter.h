#pragma once

#include "areas/objects/card/HubIncidentHistoryItem.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The chronology's filter codes, also the order of its chips.
inline const QString kTimelineAll = QStringLiteral("ALL");
inline const QString kTimelineAlarms = QStringLiteral("ALARM");
inline const QString kTimelineTechnical = QStringLiteral("TECHNICAL");

// "ALL" shows every entry; any other code only the entries of exactly that type.
bool timelineFilterMatches(const QString& filter, const HubIncidentHistoryItem& entry);
QList<HubIncidentHistoryItem> filteredTimeline(const QString& filter,
                                               const QList<HubIncidentHistoryItem>& history);
// The entry's date as received and "Initiator: " + who, the empty ones left out, joined by
// " · ".
QString timelineMetaLine(const HubIncidentHistoryItem& entry);
// The days a chronology date may be picked from: 1 January 2020 to a year after today.
QDate firstTimelineDay();
QDate lastTimelineDay(const QDate& today);
// "yyyy-MM-dd", as the chronology keeps and sends a picked day.
QString timelineDayText(const QDate& day);

} // namespace zt
