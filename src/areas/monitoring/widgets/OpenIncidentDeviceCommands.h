#pragma once

#include "areas/monitoring/Incident.h"

#include <QtCore/QFuture>

class QWidget;

namespace zt {

class ProviderScope;

// What the "Object commands" button does: without a device to send to, it says so at once;
// otherwise it opens the commands dialog over the context's window and completes when that
// closes. Each command tells how it went with a toast, as long as the context is still shown,
// whether or not the dialog still is.
QFuture<void> openIncidentDeviceCommands(ProviderScope& scope, QWidget* context,
                                         const Incident& incident);

} // namespace zt
