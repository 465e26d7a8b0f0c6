/*
 * Finds the window around the context widget and opens a new settings dialog over it; with a null
 * context nothing is opened.
 */
#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"

#include "areas/objects/widgets/settings/ObjectSettingsDialog.h"

#include <QtWidgets/QWidget>

namespace zt {

void showObjectSettingsDialog(QWidget* context, ProviderScope& scope, const MonitoredObject& object)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return;
    auto* dialog = new ObjectSettingsDialog(host, scope, object);
    dialog->open();
}

} // namespace zt
