#pragma once

#include "areas/relay/RelayState.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// What one receiver's tile shows, as the engine's state has it.
struct ReceiverTileInputs
{
    ReceiverConfig receiver;
    bool connected = false;
    bool running = false;
    // Not yet saved on the server.
    bool localOnly = false;
    // Why the link of a receiver that is on is not connected: a start that failed, or the last
    // failure of its channel.
    std::optional<QString> reason;

    // With no status stored for the receiver, its channel never ran.
    static ReceiverTileInputs of(const RelayState& state, const ReceiverConfig& receiver);

    ZT_VALUE(ReceiverTileInputs, receiver, connected, running, localOnly, reason);
};

} // namespace zt
