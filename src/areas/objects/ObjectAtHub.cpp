/*
 * Picks one row for a hub id in a single pass over the list, with list order settling ties.
 */
#include "areas/objects/ObjectAtHub.h"

#include "areas/objects/ObjectPartition.h"

namespace zt {

std::optional<MonitoredObject> objectAtHub(const QList<MonitoredObject>& rows, const QString& hubId,
                                           std::optional<int> partition)
{
    const QString wanted = hubId.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    std::optional<MonitoredObject> anyOfTheHub;
    for (const MonitoredObject& row : rows) {
        if (row.id != wanted && row.techId != wanted)
            continue;
        const bool isVirtual = row.type == MonitoredObjectType::virtual_;
        if (partition) {
            if (isVirtual && objectPartitionNumber(row) == partition)
                return row;
            // Once a partition is asked for there is no fallback: the hub's own row and its other
            // partitions are passed over.
            continue;
        }
        if (!isVirtual)
            return row;
        // Held back rather than returned, since a row that is not virtual may still follow.
        if (!anyOfTheHub)
            anyOfTheHub = row;
    }
    return anyOfTheHub;
}

} // namespace zt
