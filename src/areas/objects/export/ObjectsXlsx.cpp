#include "areas/objects/export/ObjectsXlsx.h"

#include "areas/objects/export/ObjectExportFailure.h"
#include "areas/objects/texts/ObjectExportTexts.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <xlsxwriter.h>

namespace zt {

QString xlsxCellText(const QString& value)
{
    if (value.size() <= kXlsxCellMaxChars)
        return value;
    qsizetype end = kXlsxCellMaxChars;
    if (value.at(end - 1).isHighSurrogate())
        --end;
    return value.left(end);
}

namespace {

void checkXlsxStep(lxw_error error, const char* step)
{
    if (error != LXW_NO_ERROR)
        throw ObjectExportFailure(QLatin1String(step), QString::fromUtf8(lxw_strerror(error)));
}

void writeXlsxText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text)
{
    const QByteArray utf8 = xlsxCellText(text).toUtf8();
    checkXlsxStep(worksheet_write_string(sheet, row, column, utf8.constData(), nullptr),
                  "worksheet_write_string");
}

// Closes a workbook that an error left open, so that its temporary files go.
struct XlsxWorkbookCloser
{
    lxw_workbook* workbook;
    ~XlsxWorkbookCloser()
    {
        if (workbook)
            workbook_close(workbook);
    }
};

} // namespace

QByteArray buildObjectsXlsx(const QList<ObjectExportRow>& rows)
{
    return buildObjectsXlsx(rows, ObjectExportTexts::sheetName());
}

QByteArray buildObjectsXlsx(const QList<ObjectExportRow>& rows, const QString& sheetName)
{
    // The library writes a file, and its row data to temporary files first: both go to a
    // folder of our own that is removed with everything in it.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw ObjectExportFailure(QStringLiteral("temporary folder"), folder.errorString());
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("objects.xlsx")));
    QByteArray tmpdir = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    // Rows go out as they are written, so memory stays flat for 20,000 objects; the cells are
    // then inline texts of the sheet itself.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir.data();
    XlsxWorkbookCloser closer{workbook_new_opt(path.constData(), &options)};
    if (!closer.workbook)
        throw ObjectExportFailure(QStringLiteral("workbook_new_opt"),
                                  QStringLiteral("no workbook"));
    // The library makes no default sheet, so this one is the only one.
    const QByteArray name = sheetName.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(closer.workbook, name.constData());
    if (!sheet)
        throw ObjectExportFailure(QStringLiteral("workbook_add_worksheet"), sheetName);
    const QStringList headers = objectExportHeaders(rows);
    for (qsizetype column = 0; column < headers.size(); ++column)
        writeXlsxText(sheet, 0, lxw_col_t(column), headers.at(column));
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const ObjectExportRow& row = rows.at(index);
        for (qsizetype column = 0; column < headers.size(); ++column)
            writeXlsxText(sheet, lxw_row_t(index + 1), lxw_col_t(column),
                          row.valueOf(headers.at(column)));
    }
    lxw_workbook* workbook = std::exchange(closer.workbook, nullptr);
    checkXlsxStep(workbook_close(workbook), "workbook_close");
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ObjectExportFailure(QStringLiteral("read back"), file.errorString());
    return file.readAll();
}

} // namespace zt
