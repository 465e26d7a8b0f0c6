#pragma once

#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentCause.h"
#include "areas/monitoring/IncidentCounts.h"
#include "base/ValueType.h"

#include <QtCore/QList>

#include <optional>

namespace zt {

// The queue of new incidents, newest first, with the totals of both monitoring queues.
struct IncidentQueueState
{
    QList<Incident> items;
    IncidentCounts counts;
    // The causes dictionary, loaded once.
    QList<IncidentCause> causes;
    // The last page loaded.
    int page = 0;
    bool hasNext = true;
    bool loading = false;

    ZT_VALUE(IncidentQueueState, items, counts, causes, page, hasNext, loading);
};

// The incidents in work, newest first, and the one shown in the panels.
struct InWorkIncidentsState
{
    QList<Incident> items;
    std::optional<QString> selectedId;
    int page = 0;
    bool hasNext = true;
    bool loading = false;
    bool loadingMore = false;

    // The item whose id is selectedId, or none.
    std::optional<Incident> findSelectedIncident() const;

    ZT_VALUE(InWorkIncidentsState, items, selectedId, page, hasNext, loading, loadingMore);
};

} // namespace zt
