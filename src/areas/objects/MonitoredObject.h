#pragma once

#include "areas/objects/MonitoredObjectType.h"
#include "areas/objects/MonitoringLink.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <memory>

namespace zt {

// One row of the unified objects list: a hub, a noda device or a virtual object.
struct MonitoredObject
{
    QString id;
    MonitoredObjectType type = MonitoredObjectType::hub;
    // The number shown to operators.
    QString number;
    QString name;
    QString address;
    QString contract;
    // The device id that every device request puts in its path.
    QString techId;
    bool online = false;
    QString statusName;
    QString statusNameRus;
    bool onMonitoring = false;
    // The row as received; getters read the less common keys from it.
    QJsonObject raw;
    // Shared rather than copied so that equality sees identity: a link read from a new answer
    // always counts as a change. Null when the row has none.
    std::shared_ptr<const MonitoringLink> monitoring;

    ZT_VALUE(MonitoredObject, id, type, number, name, address, contract, techId, online, statusName,
             statusNameRus, onMonitoring, raw, monitoring);
};

} // namespace zt
