#pragma once

#include "app/state/Provider.h"

namespace zt {

// The services the console stops before it closes for an installation, in this order: the
// alerts channel, the forwarding receivers, the desktop notifications, the tray icon and the
// audio engine. A service the console never made is skipped, not made for its stop.
ProviderOverride consoleUpdateShutdownOverride();

} // namespace zt
