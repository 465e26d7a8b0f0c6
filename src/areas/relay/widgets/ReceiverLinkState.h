#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace zt {

// What a receiver's tile says of its link, by the first rule that holds: switched off, then
// connected, then running without a connection, else stopped.
enum class ReceiverLinkState
{
    off,
    connected,
    notConnected,
    stopped,
};

ReceiverLinkState receiverLinkState(bool enabled, bool connected, bool running);
QString linkStateText(ReceiverLinkState state);
// As 0xAARRGGBB: grey, blue, red, amber.
quint32 linkStateColour(ReceiverLinkState state);

} // namespace zt
