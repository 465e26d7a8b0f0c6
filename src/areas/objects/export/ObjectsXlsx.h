#pragma once

#include "areas/objects/export/ObjectExportRow.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

namespace zt {

// The most characters a cell of a workbook holds.
inline constexpr qsizetype kXlsxCellMaxChars = 32767;

// The bytes of an xlsx workbook with one sheet, named "Objects" in the current language: the
// headers of the first row, then one row per export row, every cell a text cell, no styles or
// widths. A value longer than a cell holds is cut to its first 32,767 characters (never
// between the halves of a pair). Throws ObjectExportFailure when the library refuses a step.
QByteArray buildObjectsXlsx(const QList<ObjectExportRow>& rows);
// The same with the sheet's name given, for a build off the UI thread, which does not read the
// current language.
QByteArray buildObjectsXlsx(const QList<ObjectExportRow>& rows, const QString& sheetName);

// The text as a cell holds it: at most kXlsxCellMaxChars UTF-16 units, a surrogate pair kept
// whole.
QString xlsxCellText(const QString& value);

} // namespace zt
