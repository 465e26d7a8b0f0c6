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

    // One device of a hub's list. The service names the same fields differently by back end and
    // version, so each field is the first of its spellings that says something: the id from
    // "id", "deviceId", "uuid", "_id", "guid" or "hubId"; the name from "name", "title" or
    // "objectName", else the id, else "Unknown device"; the number from "number", "hubNumber"
    // or "objectNumber"; online when "online" is true or "status" reads online in any case.
    static DeviceListItem fromJson(const QJsonObject& device);

    ZT_VALUE(DeviceListItem, id, name, number, online, raw);
};

} // namespace zt
