/*
 * Turns a monitored object into what the location picker opens with, and the picker's result back
 * into the bytes of the edit request.
 */
#include "areas/objects/location/ObjectLocationBody.h"

#include "api/http/OrderedJson.h"
#include "areas/objects/MonitoredObject.h"
#include "kit/map/GeoPosition.h"

namespace zt {

LocationPickerOpening locationPickerOpeningOf(const MonitoredObject& object)
{
    LocationPickerOpening opening{object.address, std::nullopt, std::nullopt};
    const std::optional<double> latitude = object.latitude();
    const std::optional<double> longitude = object.longitude();
    // Both are tested before either is dereferenced, and they are set together or not at all:
    // latitude 95 with longitude 30 leaves both empty, while the address is kept.
    if (latitude && longitude && GeoPosition{*latitude, *longitude}.isValid()) {
        opening.latitude = latitude;
        opening.longitude = longitude;
    }
    return opening;
}

QByteArray objectLocationBody(const MonitoredObject& object, const ObjectLocationResult& result)
{
    return OrderedJsonObject()
        .add(QStringLiteral("facilityName"), object.name)
        .add(QStringLiteral("address"), result.address.trimmed())
        .add(QStringLiteral("contractNumber"), object.contract)
        .add(QStringLiteral("hubId"), object.techId)
        .add(QStringLiteral("latitude"), result.latitude)
        .add(QStringLiteral("longitude"), result.longitude)
        .bytes();
}

} // namespace zt
