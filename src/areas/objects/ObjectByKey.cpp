/*
 * Looks an object up by one key against three fields in a single pass, so an earlier row matching
 * by number wins over a later one matching by id.
 */
#include "areas/objects/ObjectByKey.h"

namespace zt {

std::optional<MonitoredObject> findObjectByKey(const QList<MonitoredObject>& items,
                                               const QString& key)
{
    if (key.isEmpty())
        return std::nullopt;
    for (const MonitoredObject& item : items) {
        if (item.id == key || item.techId == key || item.number == key)
            return item;
    }
    return std::nullopt;
}

} // namespace zt
