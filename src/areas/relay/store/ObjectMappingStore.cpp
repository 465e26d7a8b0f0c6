/*
 * Keeps one receiver's object mapping as a JSON array in the preference store. The constructor
 * settles the key from the receiver id and the local flag, so loading, saving and clearing through
 * one instance act on the same mapping.
 */
#include "areas/relay/store/ObjectMappingStore.h"

#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/store/StoredJson.h"

namespace zt {

ObjectMappingStore::ObjectMappingStore(PreferenceStore& store, const QString& receiverId,
                                       bool local)
    : m_store(&store),
      m_key(local ? relaykeys::localObjects(receiverId) : relaykeys::serverObjects(receiverId))
{
}

QList<ObjectMappingEntry> ObjectMappingStore::load() const
{
    return storedjson::readArray<ObjectMappingEntry>(
        *m_store, m_key, &ObjectMappingEntry::fromJson, [](const ObjectMappingEntry& entry) {
            // Both halves are required: an entry with hubId "7" and an empty objectNumber is
            // dropped.
            return !entry.hubId.isEmpty() && !entry.objectNumber.isEmpty();
        });
}

bool ObjectMappingStore::save(const QList<ObjectMappingEntry>& entries)
{
    return storedjson::write(*m_store, m_key, storedjson::toArray(entries));
}

bool ObjectMappingStore::clear()
{
    return m_store->remove(m_key);
}

} // namespace zt
