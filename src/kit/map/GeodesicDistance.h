#pragma once

#include "kit/map/GeoPosition.h"

namespace zt {

// The length in metres of the shortest path between two places on the WGS-84 ellipsoid, by
// Vincenty's inverse formula: exact to well under a millimetre wherever it converges. It does
// not converge for places almost opposite each other on the earth, nor for places that are not
// numbers; it then gives NaN, and the caller decides what that means.
double vincentyDistanceMetres(const GeoPosition& from, const GeoPosition& to);

} // namespace zt
