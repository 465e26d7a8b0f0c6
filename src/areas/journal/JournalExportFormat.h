#pragma once

#include "base/EnumCodes.h"

#include <QtCore/QString>

namespace zt {

// Also the order of the export menu.
ZT_ENUM(JournalExportFormat, xlsx, csv, pdf, docx)

// Sent to the server as "format". The codes happen to equal the extensions; they are still a
// wire contract.
inline constexpr auto journalExportCodes = enumCodes<JournalExportFormat>({
    {JournalExportFormat::xlsx, "xlsx"},
    {JournalExportFormat::csv, "csv"},
    {JournalExportFormat::pdf, "pdf"},
    {JournalExportFormat::docx, "docx"},
});

QString journalExportCode(JournalExportFormat format);
QString journalExportExtension(JournalExportFormat format);
// The same in every UI language.
QString journalExportLabel(JournalExportFormat format);

} // namespace zt
