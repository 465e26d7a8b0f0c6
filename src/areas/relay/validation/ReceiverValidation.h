#pragma once

#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/validation/ReceiverIssue.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The receiver editor's checks of the receiver as it would be saved: the first that fails, or
// none. The editor disables Save while there is one. The name, then the address of the chosen
// transport (an address must be a host name or an IP address), the frame fields, what any text
// may hold (no control characters, at most maxReceiverTextLength), what the protocol and the
// keepalive accept (receiverRulesIssue), and a test code of 0 to maxCidCode: what is saved is
// what the receiver gets, and what the server takes back.
std::optional<ReceiverIssue> validateReceiver(const ReceiverConfig& edited);

// The editor's warning when another receiver already uses this channel. channelOwners maps the
// other receivers' channel keys to their labels. It does not block Save: sharing a channel is
// the operator's call, the channel start refuses it while the other one runs.
std::optional<QString> channelConflictWarning(const ReceiverConfig& edited,
                                              const QHash<QString, QString>& channelOwners);

} // namespace zt
