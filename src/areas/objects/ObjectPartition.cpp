#include "areas/objects/ObjectPartition.h"

#include "api/envelope/JsonValues.h"
#include "areas/objects/MonitoredObject.h"

#include <cmath>

namespace zt {

std::optional<int> objectPartitionNumber(const MonitoredObject& object)
{
    const QJsonValue value = object.raw.value(QStringLiteral("partitionNum"));
    // A fraction is not a partition: read as text it spells no decimal integer either.
    if (value.isDouble() && std::trunc(value.toDouble()) != value.toDouble())
        return std::nullopt;
    return looseInt(value);
}

} // namespace zt
