#pragma once

class QWidget;

namespace zt {

class ProviderScope;
struct MonitoredObject;

// Opens the settings of the object as a modal dialog over the context's window and returns at
// once; the dialog ends itself.
void showObjectSettingsDialog(QWidget* context, ProviderScope& scope,
                              const MonitoredObject& object);

} // namespace zt
