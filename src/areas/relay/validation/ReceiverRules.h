#pragma once

#include "areas/relay/validation/ReceiverIssue.h"

#include <optional>

namespace zt {

struct ReceiverConfig;

// The keepalive intervals a receiver may have, in seconds; the editor's slider spans them. A
// shorter one fills the link and the log with keepalives (at 0 the channel writes nothing else),
// a longer one no longer keeps an idle link open.
inline constexpr int minKeepaliveSeconds = 15;
inline constexpr int maxKeepaliveSeconds = 300;

// What a SIA DC-09 receiver accepts in the number fields: the receiver and line numbers empty or
// up to six hexadecimal digits, accounts of at most 16. None for any other protocol.
std::optional<ReceiverIssue> siaDc09FieldIssue(const ReceiverConfig& receiver);

// A keepalive interval outside minKeepaliveSeconds to maxKeepaliveSeconds while the keepalive is
// on; whole seconds, as the forms keep them.
std::optional<ReceiverIssue> keepaliveIssue(const ReceiverConfig& receiver);

// The first of the two above. One rule wherever settings come from: the editor checks it before
// Save, the server reader before it takes a receiver.
std::optional<ReceiverIssue> receiverRulesIssue(const ReceiverConfig& receiver);

} // namespace zt
