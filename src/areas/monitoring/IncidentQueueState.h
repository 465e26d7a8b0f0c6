#pragma once

#include "api/envelope/PagedList.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentCause.h"
#include "areas/monitoring/IncidentCounts.h"
#include "areas/monitoring/IncidentListStep.h"
#include "areas/monitoring/IncidentRow.h"
#include "base/ValueType.h"

#include <QtCore/QList>

#include <optional>

namespace zt {

// The queue of new incidents, newest first, with the totals of both monitoring queues. Its rows
// are shared between the state's copies: every live incident copies the state, and with it the
// list of a queue that may hold ten thousand.
struct IncidentQueueState : PagedList<IncidentRow>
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

// The incidents in work, newest first, and the one shown in the panels.
struct InWorkIncidentsState : PagedList<Incident>
{
    // Until its first page says otherwise, the list may go on.
    InWorkIncidentsState() { hasNext = true; }

    std::optional<QString> selectedId;

    // The item whose id is selectedId, or none.
    std::optional<Incident> findSelectedIncident() const;

    ZT_VALUE(InWorkIncidentsState, items, selectedId, page, hasNext, loading, loadingMore);
};

} // namespace zt
