/*
 * Keeps one receiver's registered objects as a JSON array under a key built once in the
 * constructor, so loading, saving and clearing touch the same entry.
 */
#include "areas/relay/store/RegisteredObjectsStore.h"

#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/store/StoredJson.h"

namespace zt {

RegisteredObjectsStore::RegisteredObjectsStore(PreferenceStore& store, const QString& receiverId)
    : m_store(&store), m_key(relaykeys::registeredObjects(receiverId))
{
}

RegisteredObjects RegisteredObjectsStore::load() const
{
    return RegisteredObjects(storedjson::readArray<RegisteredObject>(
        *m_store, m_key, &RegisteredObject::fromJson,
        [](const RegisteredObject& object) { return !object.keys.isEmpty(); }));
}

bool RegisteredObjectsStore::save(const RegisteredObjects& objects)
{
    return storedjson::write(*m_store, m_key, storedjson::toArray(objects.objects()));
}

// Removes the key itself, while saving an empty set leaves "[]" under it; load() reads both as no
// objects.
bool RegisteredObjectsStore::clear()
{
    return m_store->remove(m_key);
}

} // namespace zt
