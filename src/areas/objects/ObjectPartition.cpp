#include "areas/objects/ObjectPartition.h"

#include "api/envelope/JsonValues.h"
#include "areas/objects/MonitoredObject.h"

namespace zt {

std::optional<int> objectPartitionNumber(const MonitoredObject& object)
{
    return looseInt(object.raw.value(QStringLiteral("partitionNum")));
}

} // namespace zt
