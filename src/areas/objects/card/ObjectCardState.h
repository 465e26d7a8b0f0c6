#pragma once

#include "areas/journal/JournalEvent.h"
#include "areas/objects/card/HubIncidentHistoryItem.h"
#include "base/ValueType.h"

#include <QtCore/QList>

#include <optional>

namespace zt {

// What the open object card holds about its object besides the object itself: the first page of
// its journal entries, a hub's incident history, and whether a card action runs.
struct ObjectCardState
{
    // What copyWith may change; everything it does not name stays.
    struct Changes
    {
        std::optional<QList<JournalEvent>> hubEvents = std::nullopt;
        std::optional<bool> hubEventsLoading = std::nullopt;
        std::optional<QList<HubIncidentHistoryItem>> incidentHistory = std::nullopt;
        std::optional<bool> incidentHistoryLoading = std::nullopt;
        std::optional<bool> actionInProgress = std::nullopt;
    };

    // At most one page of 50.
    QList<JournalEvent> hubEvents;
    bool hubEventsLoading = false;
    QList<HubIncidentHistoryItem> incidentHistory;
    bool incidentHistoryLoading = false;
    // Switching monitoring, saving an edit.
    bool actionInProgress = false;

    ObjectCardState copyWith(const Changes& changes) const;

    ZT_VALUE(ObjectCardState, hubEvents, hubEventsLoading, incidentHistory, incidentHistoryLoading,
             actionInProgress);
};

} // namespace zt
