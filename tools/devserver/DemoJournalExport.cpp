/*
 * Turns journal entries into a download: the file's bytes, its content type and the header value
 * that names it. demoJournalExportFile picks one of four builders by the format text, and each
 * builder gets its text cells from cellsOf, whose order matches columnTitles. The XLSX and DOCX
 * builders escape the cells with xmlText, write the package parts as strings and hand them to
 * storedZip. The PDF builder writes its objects and cross-reference table by hand. Each file is
 * built whole in memory.
 */
#include "devserver/DemoJournalExport.h"

#include "devserver/DemoJournalQuery.h"
#include "devserver/StoredZip.h"

#include <QtCore/QJsonObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace zt::dev {

namespace {

// The files that are not CSV hold this many entries at most: enough to see, small to send.
constexpr qsizetype kSampleRows = 200;
// Rows start under a title at height 800 and go down 16 units each, so row 45 sits at 800 - 45 *
// 16 = 80, still on the single page. A 50th row would land at 0, the bottom edge.
constexpr qsizetype kPdfRows = 45;

// Title n heads cell n of cellsOf, so a column has to be added, moved or removed in both. The list
// is built on the first call and shared by reference after that.
const QStringList& columnTitles()
{
    static const QStringList titles{QStringLiteral("Дата"),    QStringLiteral("Номер объекта"),
                                    QStringLiteral("Объект"),  QStringLiteral("Адрес"),
                                    QStringLiteral("Тип"),     QStringLiteral("Код"),
                                    QStringLiteral("Событие"), QStringLiteral("Пользователь")};
    return titles;
}

// Returns eight cells, with an empty text where the entry lacks a value, so columns do not shift.
// pdfFile also reads cells 0, 1, 4 and 5 by index.
QStringList cellsOf(const QJsonObject& entry)
{
    // Shown in the time zone of the machine running this code; an entry with no readable date gets
    // an empty cell.
    const std::optional<QDateTime> at = demoJournalEntryTime(entry);
    return {at ? at->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString(),
            entry.value(QStringLiteral("hubNumber")).toString(),
            entry.value(QStringLiteral("objectName")).toString(),
            entry.value(QStringLiteral("address")).toString(),
            demoJournalEntryType(entry),
            entry.value(QStringLiteral("eventCode")).toString(),
            entry.value(QStringLiteral("event")).toString(),
            entry.value(QStringLiteral("user")).toString()};
}

// Quotes a field only when it has to: "Siren silenced" stays as it is, while "Alarm: intrusion,
// zone 2" holds a comma and would otherwise split into two columns.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    // A quote inside the field is doubled, so a"b becomes "a""b". The copy is needed because
    // replace changes the string in place and text is const.
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QByteArray csvFile(const QJsonArray& entries)
{
    // The byte order mark lets spreadsheet programs read the Cyrillic as UTF-8.
    QByteArray out("\xEF\xBB\xBF");
    // Each cell is escaped before the join, since afterwards a comma from the text could not be
    // told from a separator.
    const auto appendRow = [&out](const QStringList& cells) {
        QStringList fields;
        for (const QString& cell : cells)
            fields.append(csvField(cell));
        out.append(fields.join(u',').toUtf8());
        out.append("\r\n");
    };
    appendRow(columnTitles());
    // No row limit here, unlike the other three formats.
    for (const QJsonValue& entry : entries)
        appendRow(cellsOf(entry.toObject()));
    return out;
}

// The ampersand has to be replaced first. Done last, it would escape the ampersands that the other
// replacements had just written. The string is taken by value, so the caller's text stays
// unchanged.
QString xmlText(QString text)
{
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
}

// Writes a part with one relationship under the id rId1, the id by which the workbook refers to
// its sheet. A target is resolved from the folder of the part that owns the relationship, so the
// workbook points to worksheets/sheet1.xml without the xl folder.
QByteArray relationships(const QString& target, const char* type)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                          "relationships\"><Relationship Id=\"rId1\" Type=\"http://"
                          "schemas.openxmlformats.org/officeDocument/2006/relationships/%1\" "
                          "Target=\"%2\"/></Relationships>")
        .arg(QLatin1String(type), target)
        .toUtf8();
}

QByteArray xlsxFile(const QJsonArray& entries)
{
    QString rows;
    // Cells hold their text inline, so the package needs no shared string table. They carry no
    // cell reference and are placed by order, which is why empty cells are written too.
    const auto appendRow = [&rows](const QStringList& cells) {
        rows += QStringLiteral("<row>");
        for (const QString& cell : cells)
            rows += QStringLiteral("<c t=\"inlineStr\"><is><t>") + xmlText(cell) +
                    QStringLiteral("</t></is></c>");
        rows += QStringLiteral("</row>");
    };
    appendRow(columnTitles());
    // std::min guards a journal shorter than the limit; an empty one gives a sheet with just the
    // title row.
    for (qsizetype i = 0; i < std::min(entries.size(), kSampleRows); ++i)
        appendRow(cellsOf(entries.at(i).toObject()));
    // A QByteArray rather than a plain literal, so that + joins it to the literals below.
    const QByteArray header("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    // The part names tie together: a part's content type is declared by its path, and a reader
    // gets from _rels/.rels to the workbook and from the workbook's relationships to the sheet.
    // Renaming a part means changing each place that names it.
    return storedZip({
        {QStringLiteral("[Content_Types].xml"),
         header + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"rels\" ContentType=\"application/"
                  "vnd.openxmlformats-package.relationships+xml\"/>"
                  "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                  "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                  "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                  "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
                  "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"),
         relationships(QStringLiteral("xl/workbook.xml"), "officeDocument")},
        {QStringLiteral("xl/workbook.xml"),
         header + "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                  "relationships\"><sheets><sheet name=\"Journal\" sheetId=\"1\" "
                  "r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         relationships(QStringLiteral("worksheets/sheet1.xml"), "worksheet")},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         header +
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
             "main\"><sheetData>" +
             rows.toUtf8() + "</sheetData></worksheet>"},
    });
}

// One paragraph per entry after a heading, with the same limit as the workbook. The document
// refers to no other part, so it needs no relationships of its own.
QByteArray docxFile(const QJsonArray& entries)
{
    QString paragraphs;
    const auto appendParagraph = [&paragraphs](const QString& text) {
        paragraphs += QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">") + xmlText(text) +
                      QStringLiteral("</w:t></w:r></w:p>");
    };
    appendParagraph(QStringLiteral("Журнал событий"));
    for (qsizetype i = 0; i < std::min(entries.size(), kSampleRows); ++i) {
        QStringList cells = cellsOf(entries.at(i).toObject());
        // Empty cells go before the join, or an entry without a code would show two separators in
        // a row.
        cells.removeAll(QString());
        appendParagraph(cells.join(QStringLiteral(" · ")));
    }
    const QByteArray header("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    return storedZip({
        {QStringLiteral("[Content_Types].xml"),
         header + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"rels\" ContentType=\"application/"
                  "vnd.openxmlformats-package.relationships+xml\"/>"
                  "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                  "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                  "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                  "</Types>"},
        {QStringLiteral("_rels/.rels"),
         relationships(QStringLiteral("word/document.xml"), "officeDocument")},
        {QStringLiteral("word/document.xml"),
         header +
             "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/"
             "2006/main\"><w:body>" +
             paragraphs.toUtf8() + "</w:body></w:document>"},
    });
}

// PDF's base fonts know no Cyrillic: the page lists what is ASCII of each entry.
QByteArray pdfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        // Drops control characters and whatever lies above the tilde, so of a Cyrillic phrase only
        // spaces, digits and ASCII punctuation remain.
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            continue;
        // Parentheses delimit a PDF string and the backslash escapes, so all three need a
        // backslash in front: zone (2) is written as zone \(2\).
        if (c == u'(' || c == u')' || c == u'\\')
            out.append('\\');
        out.append(char(c.unicode()));
    }
    return out;
}

QByteArray pdfFile(const QJsonArray& entries)
{
    // The text starts at 40, 800 in 14-point type. Each later Td is relative to the start of the
    // current line, so 0 -16 moves one row down and keeps the left edge.
    QByteArray content("BT /F1 14 Tf 40 800 Td (Event journal: ");
    // The title counts the entries passed in, not just the rows drawn.
    content += QByteArray::number(entries.size()) + " entries) Tj /F1 9 Tf";
    for (qsizetype i = 0; i < std::min(entries.size(), kPdfRows); ++i) {
        const QStringList cells = cellsOf(entries.at(i).toObject());
        content +=
            " 0 -16 Td (" +
            pdfText(cells.at(0) + QStringLiteral("  #") + cells.at(1) + QStringLiteral("  ") +
                    cells.at(4) + QStringLiteral("  ") + cells.at(5)) +
            ") Tj";
    }
    content += " ET";
    // The order fixes the numbers: the object at index i is written as number i + 1, and
    // references such as 4 0 R for the page content rely on it. /Length counts just the bytes of
    // content, without the line breaks around it.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R "
        ">> >> /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
            "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, since the table needs the byte where the object
        // begins. The header is 9 bytes long, so the first offset is 9.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    // startxref must give the position of the word xref, so it is noted before the table is added.
    const qsizetype xref = pdf.size();
    // One more than the objects, as entry 0 heads the list of free ones: five objects give 0 6.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, because readers compute positions in the table: ten
    // digits for the offset, then ten more bytes including the space before the line break. Offset
    // 9 becomes 0000000009.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray contentDisposition(const QString& extension, const QDate& day)
{
    const QString date = day.toString(Qt::ISODate);
    const QString plain = QStringLiteral("journal_") + date + u'.' + extension;
    const QString cyrillic = QStringLiteral("Журнал событий ") + date + u'.' + extension;
    // toPercentEncoding works on the UTF-8 bytes and also escapes the spaces, as the starred form
    // requires.
    return "attachment; filename=\"" + plain.toLatin1() + "\"; filename*=UTF-8''" +
           QUrl::toPercentEncoding(cyrillic);
}

} // namespace

std::optional<DemoJournalExportFile>
demoJournalExportFile(const QString& format, const QJsonArray& entries, const QDate& day)
{
    DemoJournalExportFile file;
    // Compared exactly, so "CSV" in capitals counts as unknown.
    if (format == u"csv") {
        file.body = csvFile(entries);
        file.contentType = "text/csv; charset=utf-8";
    } else if (format == u"xlsx") {
        file.body = xlsxFile(entries);
        file.contentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    } else if (format == u"docx") {
        file.body = docxFile(entries);
        file.contentType =
            "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
    } else if (format == u"pdf") {
        file.body = pdfFile(entries);
        file.contentType = "application/pdf";
    } else {
        return std::nullopt;
    }
    // format doubles as the file extension. Unknown formats have already returned, so only the
    // four names above can reach the header.
    file.contentDisposition = contentDisposition(format, day);
    return file;
}

} // namespace zt::dev
