#include "areas/monitoring/IncidentRow.h"

namespace zt {

QList<IncidentRow> incidentRowsOf(const QList<Incident>& incidents)
{
    return QList<IncidentRow>(incidents.cbegin(), incidents.cend());
}

} // namespace zt
