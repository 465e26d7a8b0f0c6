#pragma once

#include "areas/relay/widgets/RelayDialogs.h"

namespace zt {

class ProviderScope;

// Stand-ins for the dialogs that are not part of the console yet: each says so in a toast and
// answers as a dismissed dialog would; there is no diagnostics panel. The scope outlives them.
RelayDialogs placeholderRelayDialogs(ProviderScope& scope);

} // namespace zt
