/*
 * Looks up the selected incident among the listed rows and writes both states as text.
 */
#include "areas/monitoring/IncidentQueueState.h"

#include "base/TextForm.h"

namespace zt {

QString IncidentQueueState::toString() const
{
    return TextForm(*this).str();
}

std::optional<Incident> InWorkIncidentsState::findSelectedIncident() const
{
    // A selected id that is not listed gives none, just as no selection does.
    const int row = selectedId ? items.rowOf(*selectedId) : -1;
    if (row < 0)
        return std::nullopt;
    return *items.at(row);
}

QString InWorkIncidentsState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
