#pragma once

#include "base/ValueType.h"
#include "kit/map/City.h"
#include "kit/map/GeoPosition.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// What the object location picker is opened with: the object's address and its coordinates as
// far as it has them.
struct LocationPickerOpening
{
    QString addressText;
    std::optional<double> latitude;
    std::optional<double> longitude;

    ZT_VALUE(LocationPickerOpening, addressText, latitude, longitude);
};

// Where the picker stands: the place its marker shows and the city its list shows, whether a
// lookup of the computer's position runs (busy) and whether the last one found none.
struct LocationPickerState
{
    LocationPickerOpening opening;
    GeoPosition position;
    City city;
    bool busy = false;
    bool locationUnavailable = false;

    ZT_VALUE(LocationPickerState, opening, position, city, busy, locationUnavailable);
};

} // namespace zt
