#include "areas/monitoring/IncidentQueueState.h"

#include "base/TextForm.h"

namespace zt {

QString IncidentQueueState::toString() const
{
    return TextForm(*this).str();
}

std::optional<Incident> InWorkIncidentsState::findSelectedIncident() const
{
    if (!selectedId)
        return std::nullopt;
    for (const Incident& incident : items) {
        if (incident.id == *selectedId)
            return incident;
    }
    return std::nullopt;
}

QString InWorkIncidentsState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
