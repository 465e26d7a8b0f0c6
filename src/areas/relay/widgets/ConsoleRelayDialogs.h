#pragma once

#include "areas/relay/widgets/RelayDialogs.h"

namespace zt {

class ProviderScope;

// The dialogs the running console opens from the forwarding page and the receiver settings.
// The scope outlives them.
RelayDialogs consoleRelayDialogs(ProviderScope& scope);

} // namespace zt
