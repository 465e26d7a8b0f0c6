/*
 * Renders a named SVG icon at the painter's pixel density and draws it in one colour, or draws
 * nothing when rendering gives no image.
 */
#include "areas/dispatch/widgets/MarkerIcon.h"

#include "kit/AppIconData.h"
#include "kit/widgets/PaintRatio.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QPainter>

#include <cmath>

namespace zt {

void drawMarkerIcon(QPainter& painter, const QString& name, const QRectF& square,
                    const QColor& colour)
{
    // A 16 unit square at ratio 1.5 needs a 24 px image; setting the same ratio on the image below
    // makes it cover 16 units again rather than 24.
    const qreal ratio = paintPixelRatio(painter);
    const QSize pixels(int(std::ceil(square.width() * ratio)),
                       int(std::ceil(square.height() * ratio)));
    const QByteArray drawing =
        svg::withCurrentColour(svg::assetBytes(AppIconData{name}.file()), colour);
    QImage image = svg::render(drawing, pixels, BoxFit::contain);
    if (image.isNull())
        return;
    image.setDevicePixelRatio(ratio);
    painter.drawImage(square.topLeft(), image);
}

} // namespace zt
