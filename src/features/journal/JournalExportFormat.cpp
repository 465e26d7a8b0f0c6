#include "features/journal/JournalExportFormat.h"

namespace zt {

QString journalExportCode(JournalExportFormat format)
{
    // The server's codes happen to equal the names; they are still a wire contract of their own.
    switch (format) {
    case JournalExportFormat::xlsx:
        return QStringLiteral("xlsx");
    case JournalExportFormat::csv:
        return QStringLiteral("csv");
    case JournalExportFormat::pdf:
        return QStringLiteral("pdf");
    case JournalExportFormat::docx:
        return QStringLiteral("docx");
    }
    return {};
}

QString journalExportExtension(JournalExportFormat format)
{
    switch (format) {
    case JournalExportFormat::xlsx:
        return QStringLiteral("xlsx");
    case JournalExportFormat::csv:
        return QStringLiteral("csv");
    case JournalExportFormat::pdf:
        return QStringLiteral("pdf");
    case JournalExportFormat::docx:
        return QStringLiteral("docx");
    }
    return {};
}

QString journalExportLabel(JournalExportFormat format)
{
    switch (format) {
    case JournalExportFormat::xlsx:
        return QStringLiteral("Excel (.xlsx)");
    case JournalExportFormat::csv:
        return QStringLiteral("CSV (.csv)");
    case JournalExportFormat::pdf:
        return QStringLiteral("PDF (.pdf)");
    case JournalExportFormat::docx:
        return QStringLiteral("Word (.docx)");
    }
    return {};
}

} // namespace zt
