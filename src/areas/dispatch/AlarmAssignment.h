#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// An alarm that a response team is working on: its task.
struct AlarmAssignment
{
    // The response team's user id.
    QString gbrUserId;
    QString alarmId;
    std::optional<double> alarmLat;
    std::optional<double> alarmLon;
    // The hub's address first, then the alarm's: the opposite order of the queue's alarms.
    QString address;
    // "ASSIGNED", "RECOMMENDED", "IN_PROGRESS", "ARRIVED" or another code.
    QString status;
    // The estimated time of arrival in seconds; held at the int range's bounds.
    std::optional<int> etaSeconds;

    // Every key may be missing; an empty text under the first key stays and hides the second.
    static AlarmAssignment fromJson(const QJsonObject& json);

    ZT_VALUE(AlarmAssignment, gbrUserId, alarmId, alarmLat, alarmLon, address, status, etaSeconds);
};

} // namespace zt
