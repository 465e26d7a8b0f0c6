#pragma once

#include "areas/journal/EventCodeInfo.h"
#include "areas/journal/JournalEntries.h"
#include "areas/journal/JournalEvent.h"
#include "areas/journal/JournalEventType.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The journal's filter, its loaded entries and its dictionaries. It lives with its provider,
// not with the screen, so leaving the journal and coming back keeps the filter.
struct JournalState
{
    // Newest first; a live entry shares the entries of the state before it.
    JournalEntries events;
    // The event-type dictionary.
    QList<JournalEventType> eventTypes;
    // How many pages are loaded, which is also the 0-based index of the next page to ask for.
    int page = 1;
    // The page count of the last answer.
    int totalPages = 1;
    // A page is being asked for: the first one of a reload or the next one.
    bool loading = false;
    // An export is running.
    bool exporting = false;
    // The text of the last failed load.
    std::optional<QString> error;
    // "yyyy-MM-dd".
    QString fromDate;
    // "HH:mm".
    QString fromTime = QStringLiteral("00:00");
    // "yyyy-MM-dd"; only used while endFollowsToday is clear.
    QString toDate;
    // "HH:mm"; the whole minute counts, so "23:59" reaches 23:59:59.
    QString toTime = QStringLiteral("23:59");
    // The end date is always the current day, also after midnight has passed: set when the end
    // date was left empty or chosen as the day it was chosen on.
    bool endFollowsToday = true;
    // The selected event type's id; empty for all types.
    QString typeId;
    // Empty for all objects; kept as typed.
    QString objectNumber;
    // Upper case; empty for all codes.
    QStringList eventCodes;
    QList<EventCodeInfo> codeDictionary;

    ZT_VALUE(JournalState, events, eventTypes, page, totalPages, loading, exporting, error,
             fromDate, fromTime, toDate, toTime, endFollowsToday, typeId, objectNumber, eventCodes,
             codeDictionary);
};

} // namespace zt
