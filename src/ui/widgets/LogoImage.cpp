/*
 * Shows a bundled SVG logo in one colour: the constructor loads the drawing and fixes the widget's
 * size, and each paint renders, tints and draws it again at the screen's pixel ratio.
 */
#include "ui/widgets/LogoImage.h"

#include "ui/widgets/SvgDrawing.h"

#include <QtGui/QPainter>

namespace zt {

LogoImage::LogoImage(int height, const QColor& colour, QWidget* parent)
    : QWidget(parent), m_drawing(svg::assetBytes(QStringLiteral("assets/images/logo.svg"))),
      m_colour(colour)
{
    const QSizeF natural = svg::naturalSize(m_drawing);
    // The width keeps the drawing's proportions: a natural 200 by 50 at height 30 gives 120.
    // Without a natural height the widget is square, which avoids dividing by zero.
    const int width =
        natural.height() > 0 ? qRound(height * natural.width() / natural.height()) : height;
    setFixedSize(width, height);
}

void LogoImage::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    QImage image = svg::render(m_drawing, (QSizeF(size()) * ratio).toSize(), BoxFit::contain);
    if (image.isNull())
        return;
    image = svg::tinted(image, m_colour);
    // At ratio 2 the image has twice the widget's pixels each way; without this it would be drawn
    // at double size.
    image.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(QPoint(0, 0), image);
}

} // namespace zt
