#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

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

// The place as the maps show it to be read or copied: each coordinate with six decimals,
// "51.169400, 71.449100".
QString coordinatesText(const GeoPosition& position);

} // namespace zt
