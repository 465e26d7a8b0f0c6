/*
 * Translates an object into what the device card works with. A hub lists the devices found in its
 * raw row, read as maps and then turned into items, whereas any other object is presented as a
 * single device built from its own fields.
 */
#include "areas/objects/ObjectDevices.h"

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectPartition.h"

#include <QtCore/QJsonArray>

namespace zt {

QList<QJsonObject> objectDevices(const MonitoredObject& object)
{
    QList<QJsonObject> devices;
    const QJsonValue value = object.raw.value(QLatin1StringView("devices"));
    if (!value.isArray())
        return devices;
    // Elements that are not objects are skipped silently, so the result can be shorter than the
    // raw list and positions need not match.
    for (const QJsonValue& device : value.toArray()) {
        if (device.isObject())
            devices.append(device.toObject());
    }
    return devices;
}

DeviceCardSubject deviceCardSubject(const MonitoredObject& object)
{
    DeviceCardSubject subject{.kind = cardDeviceKind(object)};
    if (object.type == MonitoredObjectType::hub) {
        subject.hubId = object.id;
        subject.items = objectDeviceItems(object);
        // Returning here leaves the partition unset for a hub; the rest applies only to the other
        // types.
        return subject;
    }
    subject.partition = objectPartitionNumber(object);
    // Trimming serves the test only: a blank techId gives no item, but one with surrounding spaces
    // is passed on as it stands.
    if (!object.techId.trimmed().isEmpty())
        subject.items.append(deviceListItemFromObject(object));
    return subject;
}

DeviceListItem deviceListItemFromObject(const MonitoredObject& object)
{
    return {.id = object.techId,
            .name = object.name.isEmpty() ? object.number : object.name,
            .number = object.number,
            .online = object.online,
            .raw = object.raw};
}

QList<DeviceListItem> objectDeviceItems(const MonitoredObject& object)
{
    QList<DeviceListItem> items;
    for (const QJsonObject& device : objectDevices(object)) {
        DeviceListItem item = DeviceListItem::fromJson(device);
        // The id is tested on the parsed item rather than the raw map, so fromJson alone decides
        // what counts as one.
        if (!item.id.isEmpty())
            items.append(std::move(item));
    }
    return items;
}

EngineerDeviceApiMode cardDeviceKind(const MonitoredObject& object)
{
    switch (object.type) {
    case MonitoredObjectType::hub:
        return EngineerDeviceApiMode::hub;
    case MonitoredObjectType::noda:
        return EngineerDeviceApiMode::noda;
    case MonitoredObjectType::virtual_:
        return EngineerDeviceApiMode::virtualObject;
    }
    return EngineerDeviceApiMode::hub;
}

} // namespace zt
