#pragma once

#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceListItem.h"
#include "areas/devices/EngineerDeviceApiMode.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

struct MonitoredObject;

// The raw "devices" of an object as maps; none when it is not a list. A hub's row carries its
// devices there until the device card loads them from the hub itself.
QList<QJsonObject> objectDevices(const MonitoredObject& object);

// What the device card shows for the object: a hub asked for its devices by its id, with the
// devices of its row standing in; any other object as its own only device (none while it has
// no techId), with its partition.
DeviceCardSubject deviceCardSubject(const MonitoredObject& object);

// The object's own device as a list item: its techId, named by the object's name or else its
// number.
DeviceListItem deviceListItemFromObject(const MonitoredObject& object);

// The raw "devices" of the object as list items (DeviceListItem::fromJson), in their order;
// a device without id is left out.
QList<DeviceListItem> objectDeviceItems(const MonitoredObject& object);

// The family of device paths that the object's commands take.
EngineerDeviceApiMode cardDeviceKind(const MonitoredObject& object);

} // namespace zt
