/*
 * Reduces a receiver's switch and two flags of its channel to one state, then maps that state to
 * words and to a colour. Both mappings start from the same state, so the two can't disagree.
 */
#include "areas/relay/widgets/ReceiverLinkState.h"

#include "areas/relay/texts/ForwardingPageTexts.h"
#include "base/Palette.h"

namespace zt {

ReceiverLinkState receiverLinkState(bool enabled, bool connected, bool running)
{
    // The order decides: a receiver switched off reads as off even while its channel is still
    // connected.
    if (!enabled)
        return ReceiverLinkState::off;
    if (connected)
        return ReceiverLinkState::connected;
    return running ? ReceiverLinkState::notConnected : ReceiverLinkState::stopped;
}

QString linkStateText(ReceiverLinkState state)
{
    switch (state) {
    case ReceiverLinkState::off:
        return ForwardingPageTexts::receiverOff();
    case ReceiverLinkState::connected:
        return ForwardingPageTexts::connected();
    case ReceiverLinkState::notConnected:
        return ForwardingPageTexts::notConnected();
    case ReceiverLinkState::stopped:
        // Leaves the switch for the return below, which also answers for a value outside the enum.
        break;
    }
    return ForwardingPageTexts::linkStopped();
}

quint32 linkStateColour(ReceiverLinkState state)
{
    switch (state) {
    case ReceiverLinkState::off:
        return palette::mutedText;
    case ReceiverLinkState::connected:
        return palette::accentBlue;
    case ReceiverLinkState::notConnected:
        return palette::accentRed;
    case ReceiverLinkState::stopped:
        break;
    }
    return palette::warningAmber;
}

} // namespace zt
