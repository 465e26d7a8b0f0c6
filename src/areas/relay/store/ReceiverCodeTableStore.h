#pragma once

#include "app/prefs/PreferenceStore.h"
#include "areas/relay/model/ReceiverCodeTable.h"

#include <QtCore/QString>

namespace zt {

// One receiver's code table: its overrides under "relay.cid.overrides." + id and its fallback
// rule under "relay.cid.fallback." + id.
class ReceiverCodeTableStore
{
public:
    ReceiverCodeTableStore(PreferenceStore& store, QString receiverId)
        : m_store(&store), m_receiverId(std::move(receiverId))
    {
    }

    // A broken override is skipped with a warning and the others still load; a broken fallback
    // reads as none.
    ReceiverCodeTable load() const;
    // The overrides, then the fallback; a table without one removes the key. Whether both
    // reached the disk.
    bool save(const ReceiverCodeTable& table);
    bool remove();

private:
    PreferenceStore* m_store;
    QString m_receiverId;
};

} // namespace zt
