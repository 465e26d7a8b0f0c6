#pragma once

#include "areas/relay/widgets/RelayDialogs.h"

class QWidget;

namespace zt {

class ProviderScope;

// "Add receiver": the editor opens on a new receiver's defaults, and only a receiver it hands
// back is added, once; a dismissed editor adds nothing and the defaults are never stored. The
// scope outlives the editor.
void addReceiverDefaults(QWidget* anchor, ProviderScope& scope, const RelayDialogs& dialogs);

} // namespace zt
