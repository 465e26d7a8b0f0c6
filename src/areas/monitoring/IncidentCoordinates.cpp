#include "areas/monitoring/IncidentCoordinates.h"

#include "api/envelope/JsonValues.h"

#include <cmath>
#include <initializer_list>

namespace zt {

namespace {

std::optional<double> degrees(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? std::optional(value.toDouble()) : std::nullopt;
    if (!isPresent(value))
        return std::nullopt;
    bool ok = false;
    // The C form, no group separators: "43.25" and not "43,25".
    const double number = jsonText(value).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<double> firstDegrees(const Incident& incident,
                                   std::initializer_list<const char*> keys)
{
    for (const std::optional<QJsonObject>& object :
         {std::optional(incident.raw), incident.hub, incident.noda, incident.virtualObject}) {
        if (!object)
            continue;
        for (const char* key : keys) {
            if (const auto found = degrees(object->value(QLatin1String(key))))
                return found;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> readLatitude(const Incident& incident)
{
    return firstDegrees(incident, {"latitude", "lat"});
}

std::optional<double> readLongitude(const Incident& incident)
{
    return firstDegrees(incident, {"longitude", "lng", "lon"});
}

std::optional<GeoPosition> alarmOrigin(const Incident& incident)
{
    const auto latitude = readLatitude(incident);
    const auto longitude = readLongitude(incident);
    if (!latitude || !longitude)
        return std::nullopt;
    const GeoPosition position{*latitude, *longitude};
    if (!position.isValid() || (*latitude == 0 && *longitude == 0))
        return std::nullopt;
    return position;
}

} // namespace zt
