#pragma once

#include "app/prefs/PreferenceStore.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

// Local receiver id → the receiver's id on the server, under "relay.serverIds".
class ServerIdStore
{
public:
    explicit ServerIdStore(PreferenceStore& store) : m_store(&store) {}

    QMap<QString, QString> load() const;
    // Whether the map reached the disk.
    bool save(const QMap<QString, QString>& serverIds);

private:
    PreferenceStore* m_store;
};

} // namespace zt
