#pragma once

#include "areas/devices/DeviceListItem.h"
#include "areas/devices/EngineerDeviceApiMode.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

struct MonitoredObject;

// The raw "devices" of an object as maps; none when it is not a list. A hub's row carries its
// devices there until the device card loads them from the hub itself.
QList<QJsonObject> objectDevices(const MonitoredObject& object);

// The device card's items for the object: a hub's devices, each with its "id" (a device without
// one is left out); for any other object its own device (the techId, named by the object's name
// or else its number), none while it has no techId.
QList<DeviceListItem> cardDeviceItems(const MonitoredObject& object);

// The object's own device as a list item: its techId, named by the object's name or else its
// number.
DeviceListItem deviceListItemFromObject(const MonitoredObject& object);

// The raw "devices" of the object as list items (DeviceListItem::fromJson), in their order;
// a device without id is left out.
QList<DeviceListItem> objectDeviceItems(const MonitoredObject& object);

// The family of device paths that the object's commands take.
EngineerDeviceApiMode cardDeviceKind(const MonitoredObject& object);

} // namespace zt
