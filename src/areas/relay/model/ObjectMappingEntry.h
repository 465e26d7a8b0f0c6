#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The number under which a hub, or one partition of it, is known at a receiver.
struct ObjectMappingEntry
{
    QString hubId;
    QString objectNumber;
    // Absent: the entry stands for the whole hub.
    std::optional<int> partitionNum;

    // "partitionNum" only when present.
    QJsonObject toJson() const;
    // Texts read in their text form; a partition that is not a number throws
    // RelayRecordException.
    static ObjectMappingEntry fromJson(const QJsonObject& json);

    ZT_VALUE(ObjectMappingEntry, hubId, objectNumber, partitionNum);
};

} // namespace zt
