#pragma once

#include "areas/relay/api/ServerReceiver.h"
#include "base/ValueType.h"

#include <QtCore/QList>

namespace zt {

// The server's answer about this workstation: whether it manages the receivers, and which.
struct RelayServerConfig
{
    // More receivers than this on one workstation is no configuration anyone made: the rest of
    // such a list is dropped rather than held in memory, stored and started.
    static constexpr int maxReceivers = 100;

    bool managed = false;
    QList<ServerReceiver> receivers;

    ZT_VALUE(RelayServerConfig, managed, receivers);
};

} // namespace zt
