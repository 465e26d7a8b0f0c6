/*
 * Matches a text or a position against knownCities from the front of the list, so its order
 * settles which of several matches wins.
 */
#include "kit/map/CityLookup.h"

#include "kit/map/GeodesicDistance.h"
#include "kit/map/KnownCities.h"

#include <cmath>
#include <limits>

namespace zt {

std::optional<City> findCityInText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString lower = text.toLower();
    for (const City& city : knownCities()) {
        // A plain substring test: a name also counts inside a longer word, but an inflected form
        // that changes the name's letters does not match.
        if (lower.contains(city.name.toLower()))
            return city;
    }
    return std::nullopt;
}

City nearestCity(const GeoPosition& position)
{
    const QList<City>& cities = knownCities();
    City best = cities.first();
    double bestMetres = std::numeric_limits<double>::infinity();
    for (const City& city : cities) {
        double metres = std::round(vincentyDistanceMetres(position, city.position));
        // NaN is less than nothing, so left alone it would never be chosen; as 0 it wins, and no
        // later city can be strictly nearer.
        if (!std::isfinite(metres))
            metres = 0;
        // Strictly nearer only: on a tie the earlier city stays.
        if (metres < bestMetres) {
            best = city;
            bestMetres = metres;
        }
    }
    return best;
}

} // namespace zt
