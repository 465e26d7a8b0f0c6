/*
 * Reads and writes the receiver list as one JSON array; parsing, skipping and encoding are left to
 * the storedjson helpers.
 */
#include "areas/relay/store/ReceiverStore.h"

#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/store/StoredJson.h"

namespace zt {

QList<ReceiverConfig> ReceiverStore::loadReceivers() const
{
    return storedjson::readArray<ReceiverConfig>(
        *m_store, relaykeys::receivers, &ReceiverConfig::fromJson,
        [](const ReceiverConfig& receiver) { return !receiver.id.isEmpty(); });
}

// The whole list replaces the stored one, so an empty list is written as "[]".
bool ReceiverStore::saveReceivers(const QList<ReceiverConfig>& receivers)
{
    return storedjson::write(*m_store, relaykeys::receivers, storedjson::toArray(receivers));
}

} // namespace zt
