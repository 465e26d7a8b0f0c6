#pragma once

#include "areas/devices/config/ZoneGroupEditorInputs.h"

#include <QtCore/QFuture>

class QWidget;

namespace zt {

class ProviderScope;

// Shows the editor of one zone or group over the context's window and answers true once a save
// went through (an edit, a new record or a deletion, which saves it disabled), after the toast
// "Configuration saved."; Cancel, Escape, a click beside the card and a context without a
// window answer false. Under a notice the form only shows the record, while a zone's temporary
// bypass still works unless the device is offline; a failed save or bypass shows why in the
// editor, which stays open with what was entered.
QFuture<bool> showZoneGroupEditor(QWidget* context, ProviderScope& scope,
                                  const ZoneGroupEditorInputs& inputs);

} // namespace zt
