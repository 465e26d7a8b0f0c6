#pragma once

#include "base/Enumeration.h"

#include <QtCore/QString>

namespace zt {

// Also the order of the export menu.
ZT_ENUM(JournalExportFormat, xlsx, csv, pdf, docx)

// Sent to the server as "format".
QString journalExportCode(JournalExportFormat format);
QString journalExportExtension(JournalExportFormat format);
// The same in every UI language.
QString journalExportLabel(JournalExportFormat format);

} // namespace zt
