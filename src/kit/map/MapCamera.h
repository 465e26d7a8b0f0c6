#pragma once

#include "base/ValueType.h"
#include "kit/map/GeoPosition.h"

namespace zt {

// What a map shows: the place at its middle and the zoom, fractional, where zoom z draws the
// world 256 · 2^z pixels wide. Our maps never rotate, so a camera has no bearing.
struct MapCamera
{
    GeoPosition centre;
    double zoom = 0;

    ZT_VALUE(MapCamera, centre, zoom);
};

} // namespace zt
