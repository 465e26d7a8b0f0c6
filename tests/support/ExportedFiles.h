#pragma once

#include "support/ZipEntries.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

namespace zt::testing {

// The cells of a sheet's XML, row by row: each cell's text, whether the library wrote it
// inline or as a plain value, with the cell's type ("inlineStr", "s", "n", ...) noted where
// it is not an inline text.
inline QList<QStringList> xlsxSheetCells(const QByteArray& sheetXml)
{
    QList<QStringList> rows;
    QXmlStreamReader xml(sheetXml);
    QString cell;
    bool inCell = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"row") {
            rows.append(QStringList());
        } else if (xml.isStartElement() && xml.name() == u"c") {
            inCell = true;
            cell.clear();
            const QString type = xml.attributes().value(QStringLiteral("t")).toString();
            if (type != u"inlineStr")
                cell = u'[' + type + u']';
        } else if (inCell && xml.isCharacters()) {
            cell += xml.text();
        } else if (xml.isEndElement() && xml.name() == u"c") {
            inCell = false;
            if (!rows.isEmpty())
                rows.last().append(cell);
        }
    }
    // A sheet no reader takes reads as one row naming the fault, which no expectation matches.
    if (xml.hasError())
        return {QStringList{QStringLiteral("XML error: ") + xml.errorString()}};
    return rows;
}

// The sheet names of a workbook's "xl/workbook.xml".
inline QStringList xlsxSheetNames(const QByteArray& workbookXml)
{
    QStringList names;
    QXmlStreamReader xml(workbookXml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"sheet")
            names << xml.attributes().value(QStringLiteral("name")).toString();
    }
    return names;
}

inline QByteArray runPoppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << program << "failed:" << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// The text of each page of a PDF, as Debian's pdftotext reads it.
inline QStringList pdfPageTexts(const QByteArray& pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("read.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QStringList pages =
        QString::fromUtf8(runPoppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                      QStringLiteral("-")}))
            .split(u'\f');
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The fonts a PDF embeds, one line each as pdffonts lists them.
inline QStringList pdfFontLines(const QByteArray& pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fonts.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QStringList lines =
        QString::fromUtf8(runPoppler(QStringLiteral("pdffonts"), {path})).split(u'\n');
    return lines.mid(2).filter(QRegularExpression(QStringLiteral("\\S")));
}

} // namespace zt::testing
