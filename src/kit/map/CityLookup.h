#pragma once

#include "kit/map/City.h"
#include "kit/map/GeoPosition.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The first of knownCities whose name occurs in the text, letter case aside; none for an empty
// text or one that names none of them.
std::optional<City> findCityInText(const QString& text);

// The city of knownCities nearest to the place along the earth, in whole metres; of two at the
// same distance the earlier. A distance the formula cannot give counts as 0, so a place that is
// no place gives the first city.
City nearestCity(const GeoPosition& position);

} // namespace zt
