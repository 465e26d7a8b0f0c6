#include "areas/monitoring/NewIncidentsNotifier.h"

#include "areas/monitoring/IncidentQueueNotifiers.h"

namespace zt {

bool NewIncidentsNotifier::build()
{
    return ref().watch(incidentQueueProvider).counts.newCount > 0;
}

// Derived from the queue of the session, so it goes with it, right after the queue.
const NotifierProvider<NewIncidentsNotifier> newIncidentsWaitingProvider{
    "newIncidentsWaitingProvider", SessionScope{155}};

} // namespace zt
