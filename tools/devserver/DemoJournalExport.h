#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QJsonArray>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

// A journal export file as "journal/filter/export" answers it.
struct DemoJournalExportFile
{
    QByteArray body;
    QByteArray contentType;
    // A plain ASCII name for old clients and the starred UTF-8 one in Cyrillic:
    // attachment; filename="journal_2026-12-18.csv"; filename*=UTF-8''%D0%96...
    QByteArray contentDisposition;
};

// The entries as a file of the format asked ("xlsx", "csv", "pdf", "docx"): CSV text of every
// entry; a workbook, a document or a one-page PDF that opens in the usual programs and holds
// the first entries; nothing for another format. day names the file.
std::optional<DemoJournalExportFile>
demoJournalExportFile(const QString& format, const QJsonArray& entries, const QDate& day);

} // namespace zt::dev
