/*
 * Provides an opener whose function stays empty until something else sets it.
 */
#include "areas/journal/widgets/IncidentHistoryOpener.h"

namespace zt {

const Provider<IncidentHistoryOpener> incidentHistoryOpenerProvider{
    "incidentHistoryOpenerProvider",
    [](Ref&) { return std::make_shared<IncidentHistoryOpener>(); }};

} // namespace zt
