/*
 * Turns incidents into shared rows, singly or as a whole list.
 */
#include "areas/monitoring/IncidentRow.h"

#include "areas/monitoring/IncidentObject.h"

namespace zt {

IncidentRow::IncidentRow(Incident incident)
{
    // Must be read before the incident is moved into the row below.
    const qint64 createdMs = incidentCreatedMs(incident);
    m_held = std::make_shared<const Held>(Held{std::move(incident), createdMs});
}

QList<IncidentRow> incidentRowsOf(const QList<Incident>& incidents)
{
    return QList<IncidentRow>(incidents.cbegin(), incidents.cend());
}

} // namespace zt
