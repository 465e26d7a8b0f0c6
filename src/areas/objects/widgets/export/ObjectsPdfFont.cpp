#include "areas/objects/widgets/export/ObjectsPdfFont.h"

#include "areas/objects/export/ObjectExportFailure.h"

#include <QtCore/QStringList>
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
    // Inter swaps in other shapes of "-" and ":" between digits, and the PDF's text layer has no
    // letter for those, so "2026-12-18" would copy as "2026 12 18". Latin and Cyrillic need no
    // shaping to be read; scripts that do are still shaped.
    for (QFont* font : {&fonts.regular, &fonts.bold})
        font->setStyleStrategy(QFont::PreferNoShaping);
    return fonts;
}

} // namespace zt
