/*
 * Merges a single entry as a batch of one: the by-value map is the working copy that the batch
 * reads, then writes into, and that is returned.
 */
#include "areas/devices/NumberedEntryMerge.h"

#include "areas/devices/NumberedEntryBatch.h"

#include <utility>

namespace zt {

NumberedEntries upsertNumberedEntry(NumberedEntries map, const QString& device, int number,
                                    QJsonObject item, EntryNumberOf numberOf,
                                    const QString& numberKey)
{
    NumberedEntryBatch batch(numberOf, numberKey);
    batch.upsert(map, device, number, std::move(item));
    batch.writeInto(map);
    return map;
}

} // namespace zt
