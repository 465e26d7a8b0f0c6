#pragma once

#include "areas/objects/export/ObjectExportRow.h"
#include "areas/objects/widgets/export/ObjectsPdfFont.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QPainter;
class QPdfWriter;

namespace zt {

// The measures of the document, in points.
struct ObjectsPdfLook
{
    static constexpr double titleSize = 16;
    static constexpr double gapAfterTitle = 6;
    static constexpr double dateSize = 9;
    static constexpr double gapAfterDate = 12;
    static constexpr double headerSize = 8;
    static constexpr double cellSize = 7;
    static constexpr double cellPadding = 4;
    static constexpr double lineWidth = 0.3;
};

// Paints the document's one flow onto the writer's pages, from the painter's current page on:
// the title in bold, the date line, and the table of the rows under the headers. The header row
// (grey, white bold text, centred) opens every page the table reaches; data cells hold their
// text top-left, wrapped at word boundaries or, for a word wider than its column, anywhere.
// A row that does not fit the rest of a page starts on the next one; a row taller than a whole
// page is cut at the page's end and goes on below the header of the next page, line by line,
// so that no text is lost and the layout always ends. Throws ObjectExportFailure when the
// writer cannot start a page.
void buildObjectsPdfPage(QPdfWriter& writer, QPainter& painter, const QList<ObjectExportRow>& rows,
                         const QStringList& headers, const ObjectsPdfFonts& fonts,
                         const QString& title, const QString& dateLine);

} // namespace zt
