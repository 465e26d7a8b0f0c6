#include "areas/devices/DeviceCardNotifier.h"

#include "areas/devices/LiveStatus.h"

namespace zt {

const NotifierProvider<DeviceCardNotifier> deviceCardProvider{"deviceCardProvider",
                                                              SessionScope{130}};

void DeviceCardNotifier::setItems(QList<DeviceListItem> items)
{
    setState(state().copyWith({.items = std::move(items)}));
}

void DeviceCardNotifier::showDevices(QList<DeviceListItem> items, EngineerDeviceApiMode kind,
                                     std::optional<QString> selectedId)
{
    DeviceCardState next;
    next.items = std::move(items);
    next.kind = kind;
    next.selectedId = std::move(selectedId);
    setState(next);
}

void DeviceCardNotifier::selectDevice(const QString& id)
{
    DeviceCardState next = state();
    next.selectedId = std::nullopt;
    for (const DeviceListItem& item : next.items) {
        if (item.id == id)
            next.selectedId = id;
    }
    setState(next);
}

void DeviceCardNotifier::applyDeviceStatusToDeviceCard(const DeviceStatusReport& report)
{
    if (report.device.isEmpty() || state().items.isEmpty())
        return;
    QList<DeviceListItem> items = state().items;
    for (DeviceListItem& item : items) {
        if (item.id != report.device)
            continue;
        item.online = deviceItemOnline(report.status, item.online);
        item.raw = mergeLiveState(item.raw, report.payload);
    }
    setState(state().copyWith({.items = std::move(items)}));
}

} // namespace zt
