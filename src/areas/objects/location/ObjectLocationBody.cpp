#include "areas/objects/location/ObjectLocationBody.h"

#include "areas/objects/MonitoredObject.h"
#include "kit/map/GeoPosition.h"

namespace zt {

LocationPickerOpening locationPickerOpeningOf(const MonitoredObject& object)
{
    LocationPickerOpening opening{object.address, std::nullopt, std::nullopt};
    const std::optional<double> latitude = object.latitude();
    const std::optional<double> longitude = object.longitude();
    if (latitude && longitude && GeoPosition{*latitude, *longitude}.isValid()) {
        opening.latitude = latitude;
        opening.longitude = longitude;
    }
    return opening;
}

QJsonObject objectLocationBody(const MonitoredObject& object, const ObjectLocationResult& result)
{
    return QJsonObject{{QStringLiteral("facilityName"), object.name},
                       {QStringLiteral("address"), result.address.trimmed()},
                       {QStringLiteral("contractNumber"), object.contract},
                       {QStringLiteral("hubId"), object.techId},
                       {QStringLiteral("latitude"), result.latitude},
                       {QStringLiteral("longitude"), result.longitude}};
}

} // namespace zt
