/*
 * Gathers one receiver's tile values from its config, its channel status and the list of pending
 * server saves.
 */
#include "areas/relay/widgets/ReceiverTileInputs.h"

#include "base/TextForm.h"

namespace zt {

ReceiverTileInputs ReceiverTileInputs::of(const RelayState& state, const ReceiverConfig& receiver)
{
    const ChannelStatus status = state.statusFor(receiver.id);
    ReceiverTileInputs inputs;
    inputs.receiver = receiver;
    inputs.connected = status.connected;
    inputs.running = status.running;
    inputs.localOnly = state.pendingServerSave.contains(receiver.id);
    // An error still stored for a receiver that is off or connected stays out of the tile.
    if (receiver.enabled && !status.connected)
        inputs.reason = status.lastError;
    return inputs;
}

QString ReceiverTileInputs::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
