#pragma once

#include "areas/objects/ObjectExportFormat.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace zt {

class ProviderScope;

// The export of every object of the current filter and search in a format, started from the
// objects toolbar's menu. The panel is the one that asked: the export shows its outcome only
// while that panel is still shown.
void exportObjects(ProviderScope& scope, QPointer<QWidget> panel, ObjectExportFormat format);

} // namespace zt
