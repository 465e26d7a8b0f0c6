#include "areas/objects/ForwardedObjectOf.h"

#include "areas/objects/ObjectPartition.h"

namespace zt {

ForwardedObject forwardedObjectOf(const MonitoredObject& object)
{
    const bool isVirtual = object.type == MonitoredObjectType::virtual_;
    return ForwardedObject{object.id,      object.techId,
                           object.number,  object.name,
                           object.address, isVirtual ? objectPartitionNumber(object) : std::nullopt,
                           isVirtual};
}

} // namespace zt
