#include "areas/devices/DeviceCardNotifier.h"

#include "api/envelope/JsonReaders.h"
#include "areas/devices/LiveMessageReading.h"
#include "areas/devices/LiveStatus.h"

namespace zt {

const NotifierProvider<DeviceCardNotifier> deviceCardProvider{"deviceCardProvider",
                                                              SessionScope{130}};

void DeviceCardNotifier::setItems(QList<DeviceListItem> items)
{
    setState(state().copyWith({.items = std::move(items)}));
}

void DeviceCardNotifier::applyDeviceStatusToDeviceCard(const QJsonObject& message)
{
    const QJsonObject payload = deviceStatusPayload(message);
    const QString device = payloadDeviceId(payload, message);
    if (device.isEmpty() || state().items.isEmpty())
        return;
    const QString status = json::text(payload, "status");
    QList<DeviceListItem> items = state().items;
    for (DeviceListItem& item : items) {
        if (item.id != device)
            continue;
        item.online = deviceItemOnline(status, item.online);
        item.raw = mergeLiveState(item.raw, payload);
    }
    setState(state().copyWith({.items = std::move(items)}));
}

} // namespace zt
