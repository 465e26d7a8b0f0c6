/*
 * Converts between degrees and pixels of the square world map. Both directions scale by
 * worldSize(), so a point has to be unprojected at the zoom it was projected with.
 */
#include "kit/map/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zt::webMercator {

double worldSize(double zoom)
{
    // exp2 takes fractional zooms too: zoom 1.5 gives about 724 pixels.
    return kTileSize * std::exp2(zoom);
}

QPointF project(const GeoPosition& position, double zoom)
{
    const double size = worldSize(zoom);
    // At a pole the sine would be ±1 and the logarithm below would have no finite value.
    const double latitude = std::clamp(position.latitude, -kMaxLatitude, kMaxLatitude);
    const double sine = std::sin(latitude * std::numbers::pi / 180);
    const double x = (position.longitude + 180) / 360;
    const double y = 0.5 - std::log((1 + sine) / (1 - sine)) / (4 * std::numbers::pi);
    return {x * size, y * size};
}

GeoPosition unproject(const QPointF& point, double zoom)
{
    const double size = worldSize(zoom);
    const double longitude = point.x() / size * 360 - 180;
    const double n = std::numbers::pi * (1 - 2 * point.y() / size);
    const double latitude = std::atan(std::sinh(n)) * 180 / std::numbers::pi;
    return {latitude, longitude};
}

} // namespace zt::webMercator
