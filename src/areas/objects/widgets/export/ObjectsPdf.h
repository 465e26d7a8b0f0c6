#pragma once

#include "areas/objects/export/ObjectExportRow.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>

namespace zt {

// The PDF of the export: A4 landscape with margins of 2 cm, in Inter, the title "Object list"
// and the line "Exported: " + the moment in the current language, then the table of the rows
// under the keys of the first row. Throws ObjectExportFailure when the document cannot be made.
QByteArray buildObjectsPdf(const QList<ObjectExportRow>& rows, const QDateTime& exportedAt);

} // namespace zt
