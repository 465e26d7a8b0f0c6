#include "features/journal/JournalExportFormat.h"

namespace zt {

namespace {

struct FormatInfo
{
    // The server's codes happen to equal the extensions; they are still a wire contract.
    const char* code;
    const char* extension;
    const char* label;
};

// Indexed by JournalExportFormat.
constexpr FormatInfo kFormats[] = {
    {"xlsx", "xlsx", "Excel (.xlsx)"},
    {"csv", "csv", "CSV (.csv)"},
    {"pdf", "pdf", "PDF (.pdf)"},
    {"docx", "docx", "Word (.docx)"},
};

const FormatInfo& info(JournalExportFormat format)
{
    return kFormats[enumIndex(format)];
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
