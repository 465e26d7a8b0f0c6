#pragma once

#include "app/prefs/PreferenceStore.h"
#include "areas/relay/model/RegisteredObjects.h"

#include <QtCore/QString>

namespace zt {

// One receiver's registered objects, under "relay.registered." + id.
class RegisteredObjectsStore
{
public:
    RegisteredObjectsStore(PreferenceStore& store, const QString& receiverId);

    const QString& key() const { return m_key; }
    // Objects without a key are dropped, a broken one is skipped with a warning.
    RegisteredObjects load() const;
    bool save(const RegisteredObjects& objects);
    bool clear();

private:
    PreferenceStore* m_store;
    QString m_key;
};

} // namespace zt
