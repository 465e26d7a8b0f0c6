/*
 * Draws an SVG in one colour, rendering it again only when the device pixel size changes. The
 * widget's size is fixed at construction from the drawing's proportions.
 */
#include "kit/widgets/LogoImage.h"

#include "kit/widgets/PaintRatio.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QPainter>

namespace zt {

LogoImage::LogoImage(int height, const QColor& colour, QWidget* parent)
    : QWidget(parent), m_drawing(svg::assetBytes(QStringLiteral("assets/images/logo.svg"))),
      m_colour(colour)
{
    // A drawing of 200 × 50 at height 20 becomes 80 wide; one without a height gets a square.
    const QSizeF natural = svg::naturalSize(m_drawing);
    const int width =
        natural.height() > 0 ? qRound(height * natural.width() / natural.height()) : height;
    setFixedSize(width, height);
}

void LogoImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = paintPixelRatio(painter);
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_cache.isNull() || m_cache.size() != pixels) {
        const QImage image = svg::render(m_drawing, pixels, BoxFit::contain);
        m_cache = QPixmap::fromImage(svg::tinted(image, m_colour));
        // Scales drawing only: size() still counts device pixels, as the check above needs.
        m_cache.setDevicePixelRatio(ratio);
    }
    if (m_cache.isNull())
        return;
    painter.drawPixmap(QPoint(0, 0), m_cache);
}

} // namespace zt
