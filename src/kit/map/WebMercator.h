#pragma once

#include "kit/map/GeoPosition.h"

#include <QtCore/QPointF>

namespace zt {

// The spherical Mercator projection of the web map's tiles: at zoom z the world is a square
// of 256 · 2^z pixels, x growing east from longitude −180 and y growing south from latitude
// ≈85.0511, beyond which the projection has no room.
namespace webMercator {

inline constexpr int kTileSize = 256;
inline constexpr double kMaxLatitude = 85.0511287798066;

double worldSize(double zoom);
// Latitudes beyond ±kMaxLatitude land on the edge.
QPointF project(const GeoPosition& position, double zoom);
GeoPosition unproject(const QPointF& point, double zoom);

} // namespace webMercator

} // namespace zt
