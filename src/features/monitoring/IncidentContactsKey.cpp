#include "features/monitoring/IncidentContactsKey.h"

namespace zt {

size_t qHash(const IncidentContactsKey& key, size_t seed)
{
    // Qt has no hash for std::optional; the presence flag keeps an absent value apart from a
    // zero or empty one, as equality does.
    return qHashMulti(seed, key.kind, key.deviceId, key.partitionNum.has_value(),
                      key.partitionNum.value_or(0), key.virtualObjectId.has_value(),
                      key.virtualObjectId.value_or(QString()));
}

} // namespace zt
