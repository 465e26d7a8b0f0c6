/*
 * Finds the position of an incident by trying several keys in several JSON objects. Both public
 * readers share readCoordinate, which returns the first value that usable accepts.
 */
#include "areas/monitoring/IncidentCoordinates.h"

#include "api/envelope/JsonValues.h"

#include <cmath>
#include <initializer_list>

namespace zt {

namespace {

// Text is trimmed and read with a decimal point: " 51.5 " gives 51.5, while "51,5" gives nothing
// and the search goes on. Infinite and NaN values are refused in either form; zero is accepted.
std::optional<double> usable(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? std::optional(value.toDouble()) : std::nullopt;
    if (!isPresent(value))
        return std::nullopt;
    bool ok = false;
    const double number = jsonText(value).trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<double> readCoordinate(const Incident& incident,
                                     std::initializer_list<const char*> keys)
{
    // The source is the outer loop, so "lat" on the incident itself wins over "latitude" on its
    // hub.
    for (const std::optional<QJsonObject>& source :
         {std::optional(incident.raw), incident.hub, incident.noda, incident.virtualObject}) {
        if (!source)
            continue;
        for (const char* key : keys) {
            if (const std::optional<double> number = usable(source->value(QLatin1String(key))))
                return number;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> readLatitude(const Incident& incident)
{
    return readCoordinate(incident, {"latitude", "lat"});
}

std::optional<double> readLongitude(const Incident& incident)
{
    return readCoordinate(incident, {"longitude", "lng", "lon"});
}

} // namespace zt
