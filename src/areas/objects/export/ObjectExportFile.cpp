/*
 * Gives an export file its extension, its name and the text of its date line; a PDF of 5 March
 * 2024 is named "objects_export_2024-03-05.pdf".
 */
#include "areas/objects/export/ObjectExportFile.h"

namespace zt {

QString objectExportExtension(ObjectExportFormat format)
{
    switch (format) {
    case ObjectExportFormat::excel:
        return QStringLiteral("xlsx");
    case ObjectExportFormat::pdf:
        return QStringLiteral("pdf");
    case ObjectExportFormat::xml:
        return QStringLiteral("xml");
    }
    // Reached only by a value outside the listed formats, which then counts as a workbook.
    return QStringLiteral("xlsx");
}

QString objectExportFileName(ObjectExportFormat format, const QDate& day)
{
    return QStringLiteral("objects_export_") + day.toString(QStringLiteral("yyyy-MM-dd")) + u'.' +
           objectExportExtension(format);
}

QString objectExportTimestamp(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace zt
