/*
 * Fits a camera to places by taking their bounding box in Web Mercator pixels at zoom 0 and
 * working out how many doublings fill the room left inside the margins.
 */
#include "kit/map/CameraFit.h"

#include "kit/map/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zt {

std::optional<MapCamera> CameraFit::cameraFor(const QList<GeoPosition>& places,
                                              const QSizeF& size) const
{
    if (places.isEmpty())
        return std::nullopt;
    // The bounds in the pixels of zoom 0; each level deeper doubles them.
    QPointF low = webMercator::project(places.first(), 0);
    QPointF high = low;
    for (const GeoPosition& place : places) {
        const QPointF point = webMercator::project(place, 0);
        low = {std::min(low.x(), point.x()), std::min(low.y(), point.y())};
        high = {std::max(high.x(), point.x()), std::max(high.y(), point.y())};
    }
    const double roomX = size.width() - 2 * margin;
    const double roomY = size.height() - 2 * margin;
    double zoom = maxZoom;
    if (roomX <= 0 || roomY <= 0) {
        zoom = minZoom;
    } else {
        const auto levelFor = [](double room, double extent) {
            // A map 640 wide with margins of 64 has room for 512; an extent of 2 pixels gives
            // log2(256), zoom 8. An axis without extent sets no limit, and the division by 0 is
            // avoided.
            return extent > 0 ? std::log2(room / extent) : std::numeric_limits<double>::infinity();
        };
        zoom = std::min(
            {zoom, levelFor(roomX, high.x() - low.x()), levelFor(roomY, high.y() - low.y())});
        zoom = std::clamp(zoom, minZoom, maxZoom);
    }
    // The middle is taken in projected pixels, not degrees: Mercator stretches latitudes unevenly,
    // so averaged degrees would sit off the centre of the box.
    return MapCamera{webMercator::unproject((low + high) / 2, 0), zoom};
}

} // namespace zt
