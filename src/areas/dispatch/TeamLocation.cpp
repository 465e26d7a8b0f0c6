/*
 * Turns one JSON item of the team-locations channel into a position stamped with the caller's
 * arrival time, or into none, and renders a position as text.
 */
#include "areas/dispatch/TeamLocation.h"

#include "api/envelope/JsonReaders.h"
#include "areas/dispatch/DispatcherJsonFields.h"
#include "base/TextForm.h"

namespace zt {

std::optional<TeamLocation> TeamLocation::fromJson(const QJsonObject& item, qint64 receivedAtMs)
{
    const QString userId = json::text(item, "userId");
    // Kept optional so that an unreadable coordinate stays distinct from 0, which is a real
    // latitude and longitude.
    const std::optional<double> latitude =
        dispatcherCoordinate(item.value(QLatin1String("latitude")));
    const std::optional<double> longitude =
        dispatcherCoordinate(item.value(QLatin1String("longitude")));
    // Must come before the aggregate below, which dereferences both coordinates. The remaining
    // texts may be empty without rejecting the item.
    if (userId.isEmpty() || !latitude || !longitude)
        return std::nullopt;
    return TeamLocation{.userId = userId,
                        .userName = json::text(item, "userName"),
                        .callSign = json::text(item, "callSign"),
                        .vehicle = json::text(item, "vehicle"),
                        .vehicleNumber = json::text(item, "vehicleNumber"),
                        .latitude = *latitude,
                        .longitude = *longitude,
                        .receivedAtMs = receivedAtMs};
}

QString TeamLocation::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
