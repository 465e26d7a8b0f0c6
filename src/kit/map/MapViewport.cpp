/*
 * Converts between places and map pixels by projecting both the place and the camera's centre to
 * world pixels at the camera's zoom; the centre always falls in the middle of the map. Nothing
 * here changes the viewport: dragged and zoomedAround return a new camera, without limiting its
 * values.
 */
#include "kit/map/MapViewport.h"

#include "kit/map/WebMercator.h"

#include <algorithm>
#include <cmath>

namespace zt {

namespace {
QPointF half(const QSizeF& size)
{
    return {size.width() / 2, size.height() / 2};
}
} // namespace

QPointF MapViewport::pointOf(const GeoPosition& position) const
{
    const double zoom = m_camera.zoom;
    return webMercator::project(position, zoom) - webMercator::project(m_camera.centre, zoom) +
           half(m_size);
}

GeoPosition MapViewport::positionAt(const QPointF& point) const
{
    const double zoom = m_camera.zoom;
    return webMercator::unproject(
        webMercator::project(m_camera.centre, zoom) + point - half(m_size), zoom);
}

MapCamera MapViewport::dragged(const QPointF& from, const QPointF& to) const
{
    // Dragging from x = 100 to x = 130 makes the pixel 30 left of the middle the new centre.
    return {positionAt(half(m_size) + from - to), m_camera.zoom};
}

MapCamera MapViewport::zoomedAround(const QPointF& point, double zoom) const
{
    const GeoPosition anchor = positionAt(point);
    const QPointF offset = point - half(m_size);
    // The place keeps its pixel offset from the middle, so the new centre lies that offset away
    // from it at the new zoom.
    const QPointF centre = webMercator::project(anchor, zoom) - offset;
    return {webMercator::unproject(centre, zoom), zoom};
}

int MapViewport::tileZoomFor(double zoom)
{
    return std::clamp(int(std::lround(zoom)), 0, kMaxTileZoom);
}

QList<VisibleTile> MapViewport::tiles() const
{
    QList<VisibleTile> out;
    if (m_size.isEmpty())
        return out;
    const int z = tileZoomFor(m_camera.zoom);
    // Zoom 12.5 uses level 13 at about 0.71; zoom 22 uses level 19 at 8.
    const double scale = std::exp2(m_camera.zoom - z);
    const double tile = webMercator::kTileSize * scale;
    // The map's top left corner in the pixels of level z drawn at this scale.
    const QPointF origin = webMercator::project(m_camera.centre, z) * scale - half(m_size);
    const int count = 1 << z;
    const int firstColumn = int(std::floor(origin.x() / tile));
    // The tiny subtraction leaves out a column that would only touch the map's right edge.
    const int lastColumn = int(std::floor((origin.x() + m_size.width()) / tile - 1e-9));
    const int firstRow = std::max(0, int(std::floor(origin.y() / tile)));
    const int lastRow =
        std::min(count - 1, int(std::floor((origin.y() + m_size.height()) / tile - 1e-9)));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The remainder of a negative number is negative, hence the second step: column −1 of
            // 4 becomes 3. The target below keeps the unwrapped column, so repeated worlds lie
            // side by side.
            const int x = ((column % count) + count) % count;
            out.append({{z, x, row},
                        QRectF(column * tile - origin.x(), row * tile - origin.y(), tile, tile)});
        }
    }
    return out;
}

} // namespace zt
