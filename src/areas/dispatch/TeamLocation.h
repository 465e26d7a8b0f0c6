#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The last known position of one response team as the team-locations channel reports it.
struct TeamLocation
{
    // The response team's user id; the key of the dispatcher's location map.
    QString userId;
    QString userName;
    QString callSign;
    // The vehicle's model.
    QString vehicle;
    QString vehicleNumber;
    double latitude = 0;
    double longitude = 0;
    // The console's wall clock, in milliseconds since the epoch, when the frame carrying this
    // position arrived; the online rule compares it with the clock, not the team's own time.
    qint64 receivedAtMs = 0;

    // None when the user id is empty or either coordinate does not read: a position without
    // its team or without its place has nothing to show.
    static std::optional<TeamLocation> fromJson(const QJsonObject& item, qint64 receivedAtMs);

    ZT_VALUE(TeamLocation, userId, userName, callSign, vehicle, vehicleNumber, latitude, longitude,
             receivedAtMs);
};

} // namespace zt
