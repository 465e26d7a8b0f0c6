#pragma once

#include "areas/dispatch/TeamLocation.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One active response team of the company as the dispatcher lists it.
struct DispatcherTeam
{
    QString userId;
    // The display name.
    QString name;
    QString callSign;
    // The vehicle's model.
    QString vehicle;
    QString vehicleNumber;
    // Never read from the service: the side panel joins the team with its last position.
    std::optional<TeamLocation> location;

    // Every key may be missing; an empty text under the first key stays and hides the second.
    static DispatcherTeam fromJson(const QJsonObject& json);

    ZT_VALUE(DispatcherTeam, userId, name, callSign, vehicle, vehicleNumber, location);
};

} // namespace zt
