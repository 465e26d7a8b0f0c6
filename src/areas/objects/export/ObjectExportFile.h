#pragma once

#include "areas/objects/ObjectExportFormat.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace zt {

// "xlsx", "pdf" or "xml".
QString objectExportExtension(ObjectExportFormat format);

// "objects_export_" + the day as yyyy-MM-dd + "." + the extension; the caller passes the local
// date of today.
QString objectExportFileName(ObjectExportFormat format, const QDate& day);

// The moment of the PDF's date line: "yyyy-MM-dd HH:mm:ss.zzz" in the time's own zone (the
// caller passes local time). The clock gives milliseconds, so no microsecond digits follow.
QString objectExportTimestamp(const QDateTime& moment);

} // namespace zt
