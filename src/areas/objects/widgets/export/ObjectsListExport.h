#pragma once

#include "areas/objects/ObjectExportFormat.h"

#include <QtCore/QFuture>

class QWidget;

namespace zt {

class ProviderScope;

// The export of the objects list in one format, started from the panel of the objects page:
// every object of the list's current filter and trimmed search (at most 20,000), the file
// built, the desktop's save dialog "Save the object export" with the proposed name
// "objects_export_<today>.<extension>", the file written through a temporary file renamed over
// the chosen path. It tells the operator "No data to export", "Could not export the data" (a
// refused or failed page among them, so a short file is never saved) or "File saved: " + path,
// each only while the panel is shown; a closed dialog ends it silently, and so does the panel's
// going before the dialog would open. Completes when the export has ended; never fails.
QFuture<void> exportObjectsList(ProviderScope& scope, ObjectExportFormat format, QWidget* panel);

} // namespace zt
