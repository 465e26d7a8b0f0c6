#pragma once

#include "areas/journal/JournalColumn.h"
#include "areas/journal/JournalEvent.h"

#include <functional>

class QWidget;

namespace zt {

class ProviderScope;

// What the journal table asks of the rest of the console: the next page, the filter changes
// its rows make, and the two dialogs a row opens. Tests record them instead.
struct JournalListActions
{
    std::function<void()> loadMore;
    // The code in upper case.
    std::function<void(const QString&)> toggleCode;
    std::function<void(const QString&)> setObjectNumber;
    std::function<void(const QString&)> openIncidentHistory;
    std::function<void(const JournalEvent&)> showOnMap;
    std::function<void(JournalColumn, double)> resizeColumn;
};

// What the place's dialog shows under the event: "Object 1001 · Abai 10", either part only
// when it is there.
QString journalPlaceSubtitle(const JournalEvent& event);

// The console's own, over the journal's notifiers; the dialogs open over the context's window.
JournalListActions journalListActions(ProviderScope& scope, QWidget* context);

} // namespace zt
