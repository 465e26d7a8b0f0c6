#pragma once

#include "app/prefs/PreferenceStore.h"
#include "areas/relay/model/ObjectMappingEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One receiver's object mapping: the server's ("relay.objects." + id) or the one entered on
// this machine ("relay.objects.local." + id).
class ObjectMappingStore
{
public:
    ObjectMappingStore(PreferenceStore& store, const QString& receiverId, bool local);

    const QString& key() const { return m_key; }
    // Entries without a hub id or a number are dropped, a broken one is skipped with a warning.
    QList<ObjectMappingEntry> load() const;
    bool save(const QList<ObjectMappingEntry>& entries);
    bool clear();

private:
    PreferenceStore* m_store;
    QString m_key;
};

} // namespace zt
