#pragma once

#include "kit/map/GeoPosition.h"
#include "kit/map/MapCamera.h"

#include <QtCore/QList>
#include <QtCore/QSizeF>

#include <optional>

namespace zt {

// How a camera is fitted to a set of places.
struct CameraFit
{
    // How far every place stays inside each edge of the map, in logical pixels.
    double margin = 64;
    double minZoom = 0;
    double maxZoom = 16;

    // The camera centred on the places' bounds at the deepest zoom, fractional, within the
    // limits, that keeps every place margin pixels inside a map of the size: places that are
    // all one get maxZoom. Nothing for no places. A map too small for the margins gets
    // minZoom. Our maps never rotate, so the bounds are the places' own.
    std::optional<MapCamera> cameraFor(const QList<GeoPosition>& places, const QSizeF& size) const;
};

} // namespace zt
