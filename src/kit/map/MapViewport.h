#pragma once

#include "kit/map/GeoPosition.h"
#include "kit/map/MapCamera.h"
#include "kit/map/VisibleTile.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>

namespace zt {

// A camera seen through a map of a size: where a place falls in the map's pixels, what lies
// under a pixel, and which tiles cover the map.
class MapViewport
{
public:
    // The deepest level the tile server draws; deeper zooms scale its tiles up.
    static constexpr int kMaxTileZoom = 19;

    MapViewport(const MapCamera& camera, const QSizeF& size) : m_camera(camera), m_size(size) {}

    const MapCamera& camera() const { return m_camera; }
    const QSizeF& size() const { return m_size; }

    QPointF pointOf(const GeoPosition& position) const;
    GeoPosition positionAt(const QPointF& point) const;
    // The camera moved so that what lies under from comes to lie under to.
    MapCamera dragged(const QPointF& from, const QPointF& to) const;
    // The camera at another zoom that keeps the place under the pixel where it is.
    MapCamera zoomedAround(const QPointF& point, double zoom) const;

    // The level whose tiles draw this zoom: the nearest whole one, within 0…kMaxTileZoom.
    static int tileZoomFor(double zoom);
    // Every tile that meets the map, row by row; columns wrap around the world, rows beyond
    // its top and bottom are left out.
    QList<VisibleTile> tiles() const;

private:
    MapCamera m_camera;
    QSizeF m_size;
};

} // namespace zt
