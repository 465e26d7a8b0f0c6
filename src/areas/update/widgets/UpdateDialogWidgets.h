#pragma once

#include "areas/update/UpdateDialogs.h"

class QWidget;

namespace zt {

class ProviderScope;

// The update's dialogs over the window of the anchor: the download dialog and the confirmation.
UpdateDialogs updateDialogsOver(QWidget* anchor, ProviderScope& scope);

} // namespace zt
