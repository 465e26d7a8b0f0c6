#pragma once

#include "areas/relay/model/ChannelStatus.h"
#include "areas/relay/model/ReceiverConfig.h"

class QVBoxLayout;
class QWidget;

namespace zt {

// The read-only parts of the receiver settings dialog, each laid out into the column from what
// it shows, anew whenever that changes.

// Name, protocol, connection, its address or COM port, the frame numbers and the link's
// acknowledgement, keepalive and periodic test.
void layOutReceiverSettings(QVBoxLayout& column, const ReceiverConfig& receiver);

// "What we send": how many objects go to the receiver and how many carry its own number, with a
// warning when events go under our numbers or not at all.
void layOutWhatWeSend(QVBoxLayout& column, int objectsToSend, int ownObjectNumbers);

// "State": the channel's link, where it runs, what it delivered and holds, and why a link that is
// not connected is down.
void layOutLinkState(QVBoxLayout& column, const ChannelStatus& status);

} // namespace zt
