#pragma once

#include "api/envelope/PagedList.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentCause.h"
#include "areas/monitoring/IncidentCounts.h"
#include "areas/monitoring/IncidentListStep.h"
#include "areas/monitoring/IncidentRows.h"
#include "base/ValueType.h"

#include <QtCore/QList>

#include <optional>

namespace zt {

// The queue of new incidents, newest first, with the totals of both monitoring queues. Every
// live incident copies the state, with the list of a queue that may hold ten thousand: the list
// shares its rows and its index by id with the copy it was made from.
struct IncidentQueueState : PagedList<IncidentRow, IncidentRows>
{
    // Until its first page says otherwise, the queue may go on.
    IncidentQueueState() { hasNext = true; }

    IncidentCounts counts;
    // The causes dictionary, loaded once.
    QList<IncidentCause> causes;
    // The last live step; left out of equality and of the text form, as it tells how the list
    // came about, not what it holds.
    IncidentListStep lastStep;

    ZT_VALUE(IncidentQueueState, items, counts, causes, page, hasNext, loading, loadingMore);
};

// The incidents in work, newest first, and the one shown in the panels; its list is shared as
// the queue's is.
struct InWorkIncidentsState : PagedList<IncidentRow, IncidentRows>
{
    // Until its first page says otherwise, the list may go on.
    InWorkIncidentsState() { hasNext = true; }

    std::optional<QString> selectedId;

    // The item whose id is selectedId, or none.
    std::optional<Incident> findSelectedIncident() const;

    ZT_VALUE(InWorkIncidentsState, items, selectedId, page, hasNext, loading, loadingMore);
};

} // namespace zt
