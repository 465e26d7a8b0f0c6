/*
 * Sorts a receiver's mapping entries into two hash tables, one for entries that name a partition
 * and one for those that cover a whole hub, and answers lookups from them. The constructor fills
 * both tables and lookup() only reads them, trying the partition's table first.
 */
#include "areas/relay/translation/ObjectMappingIndex.h"

#include "base/TextForm.h"

namespace zt {

namespace {

// Joins hub and partition into one key: hub "A1" with partition 2 gives "A1#2".
QString partitionKey(const QString& hubId, int partition)
{
    return hubId + u'#' + QString::number(partition);
}

} // namespace

ObjectMappingIndex::ObjectMappingIndex(const QList<ObjectMappingEntry>& entries)
{
    for (const ObjectMappingEntry& entry : entries) {
        if (entry.partitionNum)
            m_byHubAndPartition.insert(partitionKey(entry.hubId, *entry.partitionNum),
                                       entry.objectNumber);
        else
            m_byHub.insert(entry.hubId, entry.objectNumber);
    }
}

std::optional<MappedObjectNumber> ObjectMappingIndex::lookup(const std::optional<QString>& hubId,
                                                             int partition) const
{
    // Trimming serves this blank test only; the id is looked up as given, so it must match an
    // entry's exactly.
    if (!hubId || hubId->trimmed().isEmpty())
        return std::nullopt;
    // With hub A1 mapped to 1000 and its partition 2 to 1002, partition 2 gives 1002 with
    // partition 0, while partition 3 falls through to 1000 with partition 3.
    if (auto it = m_byHubAndPartition.constFind(partitionKey(*hubId, partition));
        it != m_byHubAndPartition.constEnd())
        return MappedObjectNumber{*it, 0};
    if (auto it = m_byHub.constFind(*hubId); it != m_byHub.constEnd())
        return MappedObjectNumber{*it, partition};
    return std::nullopt;
}

QString ObjectMappingIndex::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
