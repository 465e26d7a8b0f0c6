#include "areas/monitoring/IncidentContactsKey.h"

#include "base/OptionalHash.h"
namespace zt {

size_t qHash(const IncidentContactsKey& key, size_t seed)
{
    // Qt has no hash for std::optional; the presence flag keeps an absent value apart from a
    // zero or empty one, as equality does.
    return qHashMulti(seed, key.kind, key.deviceId, optionalHashKey(key.partitionNum),
                      optionalHashKey(key.virtualObjectId));
}

} // namespace zt
