#pragma once

#include "areas/relay/model/ObjectMappingEntry.h"
#include "areas/relay/translation/MappedObjectNumber.h"
#include "base/ValueType.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// A receiver's object mapping, ready for lookups. Built from the entries in list order, a later
// entry replacing an earlier one with the same key, so that local entries listed after the
// server's win.
class ObjectMappingIndex
{
public:
    ObjectMappingIndex() = default;
    explicit ObjectMappingIndex(const QList<ObjectMappingEntry>& entries);

    // A partition's own entry sends its number as a whole account (partition 0); the hub's entry
    // keeps the event's partition. Without a hub id there is nothing to look up.
    std::optional<MappedObjectNumber> lookup(const std::optional<QString>& hubId,
                                             int partition) const;

    ZT_VALUE(ObjectMappingIndex, m_byHub, m_byHubAndPartition);

private:
    QHash<QString, QString> m_byHub;
    QHash<QString, QString> m_byHubAndPartition;
};

} // namespace zt
