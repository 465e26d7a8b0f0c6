#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One engineer assigned to a device.
struct EngineerAssignment
{
    QString id;
    QString deviceId;
    QString engineerId;
    QString engineerEmail;
    std::optional<QString> assignedById;
    QString assignedAt;

    // Every field as text ("" when absent); assignedById none when absent or null.
    static EngineerAssignment fromJson(const QJsonObject& map);

    ZT_VALUE(EngineerAssignment, id, deviceId, engineerId, engineerEmail, assignedById, assignedAt);
};

} // namespace zt
