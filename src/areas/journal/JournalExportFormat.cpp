#include "areas/journal/JournalExportFormat.h"

namespace zt {

namespace {

struct FormatInfo
{
    // The server's codes happen to equal the extensions; they are still a wire contract.
    const char* code;
    const char* extension;
    const char* label;
};

// A switch rather than a table indexed by position: a new format must make the compiler ask
// for its constants instead of reading past the end.
FormatInfo info(JournalExportFormat format)
{
    switch (format) {
    case JournalExportFormat::xlsx:
        return {"xlsx", "xlsx", "Excel (.xlsx)"};
    case JournalExportFormat::csv:
        return {"csv", "csv", "CSV (.csv)"};
    case JournalExportFormat::pdf:
        return {"pdf", "pdf", "PDF (.pdf)"};
    case JournalExportFormat::docx:
        return {"docx", "docx", "Word (.docx)"};
    }
    return {"", "", ""};
}

} // namespace

QString journalExportCode(JournalExportFormat format)
{
    return QString::fromLatin1(info(format).code);
}

QString journalExportExtension(JournalExportFormat format)
{
    return QString::fromLatin1(info(format).extension);
}

QString journalExportLabel(JournalExportFormat format)
{
    return QString::fromLatin1(info(format).label);
}

} // namespace zt
