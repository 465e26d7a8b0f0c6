/*
 * Keeps one rendered pixmap per square and draws it, turned if asked. SvgIcon's setters go through
 * SvgSquare::set, which drops the pixmap when a property differs, and then ask for a new layout
 * and repaint. Rendering waits for the next paint, because the pixel ratio is supplied there.
 */
#include "kit/widgets/SvgIcon.h"

#include "kit/SvgIconNames.h"
#include "kit/widgets/PaintRatio.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QPainter>

#include <cmath>

namespace zt {

void SvgSquare::set(const QString& name, double size, std::optional<QColor> color, BoxFit fit)
{
    // An empty m_file means no name has been resolved yet, so a first call goes through even if
    // its values equal the defaults.
    if (name == m_name && size == m_size && color == m_color && fit == m_fit && !m_file.isEmpty())
        return;
    m_name = name;
    m_file = svgIconFile(name);
    m_size = size;
    m_color = color;
    m_fit = fit;
    m_cache = {};
}

void SvgSquare::paint(QPainter& painter, const QRectF& square, qreal devicePixelRatio,
                      qreal degrees)
{
    const int side = static_cast<int>(std::ceil(square.width() * devicePixelRatio));
    if (side <= 0)
        return;
    // The side in device pixels decides whether the pixmap still fits: 24 at ratio 1.5 needs 36,
    // and moving to ratio 2 needs 48 and renders anew.
    if (m_cache.isNull() || m_cache.width() != side) {
        QImage image = svg::render(svg::assetBytes(m_file), QSize(side, side), m_fit);
        if (m_color)
            image = svg::tinted(std::move(image), *m_color);
        m_cache = QPixmap::fromImage(image);
        m_cache.setDevicePixelRatio(devicePixelRatio);
    }
    // Still null when the drawing could not be rendered; the next paint tries again.
    if (m_cache.isNull())
        return;
    painter.save();
    if (degrees != 0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Rotation turns about the origin, so the centre is moved there and back.
        painter.translate(square.center());
        painter.rotate(degrees);
        painter.translate(-square.center());
    }
    painter.drawPixmap(square.topLeft(), m_cache);
    painter.restore();
}

SvgIcon::SvgIcon(const QString& name, double size, std::optional<QColor> color, BoxFit fit,
                 QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_square.set(name, size, color, fit);
}

void SvgIcon::setName(const QString& name)
{
    m_square.set(name, m_square.size(), m_square.color(), m_square.fit());
    changed();
}

void SvgIcon::setIconSize(double size)
{
    m_square.set(m_square.name(), size, m_square.color(), m_square.fit());
    changed();
}

void SvgIcon::setColor(std::optional<QColor> color)
{
    m_square.set(m_square.name(), m_square.size(), color, m_square.fit());
    changed();
}

void SvgIcon::setFit(BoxFit fit)
{
    m_square.set(m_square.name(), m_square.size(), m_square.color(), fit);
    changed();
}

QSize SvgIcon::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(m_square.size()));
    return {side, side};
}

void SvgIcon::changed()
{
    updateGeometry();
    update();
}

void SvgIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double side = m_square.size();
    // Centres the icon when the layout gives the widget more room than its size.
    m_square.paint(painter, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side),
                   paintPixelRatio(painter));
}

} // namespace zt
