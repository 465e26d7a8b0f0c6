#include "areas/journal/JournalExportFormat.h"

namespace zt {

namespace {

struct FormatInfo
{
    const char* extension;
    const char* label;
};

// A switch rather than a table indexed by position: a new format must make the compiler ask
// for its constants instead of reading past the end.
FormatInfo info(JournalExportFormat format)
{
    switch (format) {
    case JournalExportFormat::xlsx:
        return {"xlsx", "Excel (.xlsx)"};
    case JournalExportFormat::csv:
        return {"csv", "CSV (.csv)"};
    case JournalExportFormat::pdf:
        return {"pdf", "PDF (.pdf)"};
    case JournalExportFormat::docx:
        return {"docx", "Word (.docx)"};
    }
    return {"", ""};
}

} // namespace

QString journalExportCode(JournalExportFormat format)
{
    return journalExportCodes.code(format);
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
