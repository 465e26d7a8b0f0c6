#pragma once

#include "app/prefs/PreferenceStore.h"
#include "areas/relay/model/ReceiverConfig.h"

#include <QtCore/QList>

namespace zt {

// The receiver list under "relay.receivers".
class ReceiverStore
{
public:
    explicit ReceiverStore(PreferenceStore& store) : m_store(&store) {}

    // In list order; receivers without an id are dropped, a broken one is skipped with a warning.
    QList<ReceiverConfig> loadReceivers() const;
    // Whether the list reached the disk.
    bool saveReceivers(const QList<ReceiverConfig>& receivers);

private:
    PreferenceStore* m_store;
};

} // namespace zt
