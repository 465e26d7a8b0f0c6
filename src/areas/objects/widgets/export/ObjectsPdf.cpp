/*
 * Draws the export rows into a landscape A4 PDF held in memory. renderObjectsPdf() sets up the
 * writer and painter, leaves the drawing to buildObjectsPdfPage(), and returns the bytes or
 * throws. buildObjectsPdf() is the shorter way in, which looks up the fonts and texts itself.
 */
#include "areas/objects/widgets/export/ObjectsPdf.h"

#include "areas/objects/export/ObjectExportFailure.h"
#include "areas/objects/export/ObjectExportFile.h"
#include "areas/objects/texts/ObjectExportTexts.h"
#include "areas/objects/widgets/export/ObjectsPdfFont.h"
#include "areas/objects/widgets/export/ObjectsPdfPage.h"

#include <QtCore/QBuffer>
#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

namespace zt {

namespace {

// 2 cm on every side.
constexpr double kObjectsPdfMarginPt = 56.69;
// Ten device units to the point: fine enough for 0.3 pt lines, coarse enough for small files.
constexpr int kObjectsPdfResolution = 720;

} // namespace

QByteArray buildObjectsPdf(const QList<ObjectExportRow>& rows, const QDateTime& exportedAt)
{
    return renderObjectsPdf(rows, objectsPdfFonts(), ObjectExportTexts::pdfTitle(),
                            ObjectExportTexts::exported() + objectExportTimestamp(exportedAt));
}

QByteArray renderObjectsPdf(const QList<ObjectExportRow>& rows, const ObjectsPdfFonts& fonts,
                            const QString& title, const QString& dateLine)
{
    QByteArray bytes;
    {
        // The inner block destroys the painter, the writer and the buffer, in that order, before
        // the bytes are returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kObjectsPdfResolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Zorvel Travik"));
        // A4 on its side is about 842 by 595 points; less two margins of 56.69 that leaves about
        // 728.6 by 481.6, or 7286 by 4816 device units.
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                 QMarginsF(kObjectsPdfMarginPt, kObjectsPdfMarginPt,
                                           kObjectsPdfMarginPt, kObjectsPdfMarginPt),
                                 QPageLayout::Point);
        if (!writer.setPageLayout(layout))
            throw ObjectExportFailure(QStringLiteral("page layout"), QStringLiteral("A4"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ObjectExportFailure(QStringLiteral("painter"), QStringLiteral("no PDF"));
        try {
            buildObjectsPdfPage(writer, painter, rows, objectExportHeaders(rows), fonts, title,
                                dateLine);
        } catch (...) {
            // Ends the painting while the writer still exists, then passes the original exception
            // on.
            painter.end();
            throw;
        }
        // A failed end is thrown, so an incomplete document is not returned as a finished one.
        if (!painter.end())
            throw ObjectExportFailure(QStringLiteral("painter"), QStringLiteral("not ended"));
    }
    return bytes;
}

} // namespace zt
