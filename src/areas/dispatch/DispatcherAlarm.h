#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One alarm of the queue that no response team has taken yet.
struct DispatcherAlarm
{
    QString id;
    // "HIGH" is shown as high, every other value as medium.
    QString level;
    // The guarded object's address.
    QString address;
    QString message;
    std::optional<double> alarmLat;
    std::optional<double> alarmLon;

    // Every key may be missing; the address is "address", else "hubAddress".
    static DispatcherAlarm fromJson(const QJsonObject& json);

    ZT_VALUE(DispatcherAlarm, id, level, address, message, alarmLat, alarmLon);
};

} // namespace zt
