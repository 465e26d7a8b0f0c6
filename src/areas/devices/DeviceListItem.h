#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One device of the device card's list: a device under a hub, or the object's own device.
struct DeviceListItem
{
    QString id;
    QString name;
    QString number;
    bool online = false;
    // The device as received, merged with its live status since.
    QJsonObject raw;

    ZT_VALUE(DeviceListItem, id, name, number, online, raw);
};

} // namespace zt
