#include "areas/objects/ObjectDevices.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/DeviceNaming.h"
#include "areas/devices/LiveStatus.h"
#include "areas/objects/MonitoredObject.h"

#include <QtCore/QJsonArray>

namespace zt {

QList<QJsonObject> objectDevices(const MonitoredObject& object)
{
    QList<QJsonObject> devices;
    const QJsonValue value = object.raw.value(QLatin1StringView("devices"));
    if (!value.isArray())
        return devices;
    for (const QJsonValue& device : value.toArray()) {
        if (device.isObject())
            devices.append(device.toObject());
    }
    return devices;
}

QList<DeviceListItem> cardDeviceItems(const MonitoredObject& object)
{
    QList<DeviceListItem> items;
    if (object.type == MonitoredObjectType::hub) {
        for (const QJsonObject& device : objectDevices(object)) {
            const QString id = deviceKeyText(device, QLatin1StringView("id")).trimmed();
            if (id.isEmpty())
                continue;
            // The device's own flag where it sends one, else what its status says.
            const QJsonValue flag = device.value(QLatin1StringView("online"));
            const bool online =
                flag.isBool() ? flag.toBool()
                              : isOnlineStatus(deviceKeyText(device, QLatin1StringView("status")));
            items.append({.id = id,
                          .name = readTitleOrName(device),
                          .number = deviceKeyText(device, QLatin1StringView("number")),
                          .online = online,
                          .raw = device});
        }
        return items;
    }
    if (object.techId.trimmed().isEmpty())
        return items;
    items.append(deviceListItemFromObject(object));
    return items;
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
