/*
 * Builds a team record from one JSON object, looking up each text under alternative keys, and
 * renders the record as text.
 */
#include "areas/dispatch/DispatcherTeam.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

DispatcherTeam DispatcherTeam::fromJson(const QJsonObject& json)
{
    // The order of the keys is their precedence. The location starts as none; joinedRow in
    // TeamRows.cpp sets it on a copy.
    return DispatcherTeam{.userId = json::text(json, {"userId", "id"}),
                          .name = json::text(json, {"fullName", "userName"}),
                          .callSign = json::text(json, {"callSign", "gbrGroupCallSign"}),
                          .vehicle = json::text(json, {"vehicle", "gbrVehicle"}),
                          .vehicleNumber = json::text(json, {"vehicleNumber", "gbrVehicleNumber"}),
                          .location = std::nullopt};
}

QString DispatcherTeam::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
