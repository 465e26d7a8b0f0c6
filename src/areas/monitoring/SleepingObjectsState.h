#pragma once

#include "areas/objects/MonitoredObject.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The objects in sleep mode in the service's order, their count for the tab's badge, the one
// shown in the panels and how the last visible load went.
struct SleepingObjectsState
{
    QList<MonitoredObject> items;
    int count = 0;
    std::optional<QString> selectedId;
    // A visible load runs; the first state is loading, as one is on its way.
    bool loading = true;
    // The text of the last visible load that failed.
    std::optional<QString> error;

    // The first item whose id is selectedId, or none.
    std::optional<MonitoredObject> selected() const;

    ZT_VALUE(SleepingObjectsState, items, count, selectedId, loading, error);
};

} // namespace zt
