/*
 * Finds the selected object by scanning the loaded items, so an id that matches none of them
 * counts as no selection.
 */
#include "areas/monitoring/SleepingObjectsState.h"

#include "base/TextForm.h"

namespace zt {

std::optional<MonitoredObject> SleepingObjectsState::selected() const
{
    if (!selectedId)
        return std::nullopt;
    for (const MonitoredObject& object : items) {
        if (object.id == *selectedId)
            return object;
    }
    return std::nullopt;
}

QString SleepingObjectsState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
