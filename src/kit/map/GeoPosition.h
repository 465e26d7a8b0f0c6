#pragma once

#include "base/ValueType.h"

namespace zt {

// A place on the earth in degrees: latitude north positive, longitude east positive.
struct GeoPosition
{
    double latitude = 0;
    double longitude = 0;

    // Latitude within ±90 and longitude within ±180, both finite.
    bool isValid() const;

    ZT_VALUE(GeoPosition, latitude, longitude);
};

} // namespace zt
