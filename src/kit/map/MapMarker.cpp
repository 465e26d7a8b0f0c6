/*
 * Makes a marker's picture on demand and keeps the last one while the look and the screen ratio
 * stay the same.
 */
#include "kit/map/MapMarker.h"

#include <QtGui/QPainter>

#include <cmath>

namespace zt {

const QPixmap& MapMarker::picture(qreal ratio) const
{
    if (!m_picture.isNull() && m_picture.devicePixelRatio() == ratio)
        return m_picture;
    // Rounded up so that no edge is cut: 15 wide at a ratio of 1.5 is 22.5, hence 23 device
    // pixels.
    const QSize pixels(int(std::ceil(m_size.width() * ratio)), int(std::ceil(m_size.height() * ratio)));
    m_picture = QPixmap(pixels);
    // Set before the painter opens, so that draw can work in logical pixels.
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    ++m_picturesMade;
    return m_picture;
}

} // namespace zt
