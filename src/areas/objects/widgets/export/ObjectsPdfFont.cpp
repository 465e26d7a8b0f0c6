#include "areas/objects/widgets/export/ObjectsPdfFont.h"

#include "areas/objects/export/ObjectExportFailure.h"

#include <QtGui/QFontDatabase>

namespace zt {

namespace {

// The family of a face added once for the whole run; empty when it could not be added.
QString addedPdfFontFamily(const char* resource)
{
    const int id = QFontDatabase::addApplicationFont(QLatin1String(resource));
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.value(0);
}

} // namespace

ObjectsPdfFonts objectsPdfFonts()
{
    static const QString regularFamily = addedPdfFontFamily(kObjectsPdfRegularFont);
    static const QString boldFamily = addedPdfFontFamily(kObjectsPdfBoldFont);
    if (regularFamily.isEmpty())
        throw ObjectExportFailure(QStringLiteral("font"), QLatin1String(kObjectsPdfRegularFont));
    if (boldFamily.isEmpty())
        throw ObjectExportFailure(QStringLiteral("font"), QLatin1String(kObjectsPdfBoldFont));
    ObjectsPdfFonts fonts{QFont(regularFamily), QFont(boldFamily)};
    fonts.regular.setWeight(QFont::Normal);
    fonts.bold.setWeight(QFont::Bold);
    return fonts;
}

} // namespace zt
