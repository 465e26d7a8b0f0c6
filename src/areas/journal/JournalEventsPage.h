#pragma once

#include "areas/journal/JournalEvent.h"
#include "base/ValueType.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>

namespace zt {

// One page of the journal as "journal/filter" answers it.
struct JournalEventsPage
{
    // In the order received.
    QList<JournalEvent> events;
    int totalPages = 1;

    ZT_VALUE(JournalEventsPage, events, totalPages);

    // The answer's body: its "data" object holds the entries in its own "data" (absent is
    // none) and the page count in "totalPage" (absent or null is 1, a number is truncated). A
    // "data" that is no object reads as an empty single page. An entry that is no object, or a list
    // or page count of another type, fails the whole page with JsonShapeFailure.
    static JournalEventsPage fromBody(const QJsonValue& body);
};

} // namespace zt
