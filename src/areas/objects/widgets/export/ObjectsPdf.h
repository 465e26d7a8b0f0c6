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

struct ObjectsPdfFonts;

// The same with the faces (objectsPdfFonts) and the texts given, for a build off the UI thread:
// painting into a PDF is allowed there, loading faces and reading the language are not.
QByteArray renderObjectsPdf(const QList<ObjectExportRow>& rows, const ObjectsPdfFonts& fonts,
                            const QString& title, const QString& dateLine);

} // namespace zt
