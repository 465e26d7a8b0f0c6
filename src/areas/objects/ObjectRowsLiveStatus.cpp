#include "areas/objects/ObjectRowsLiveStatus.h"

#include "api/envelope/JsonReaders.h"
#include "areas/devices/LiveStatus.h"

#include <algorithm>

namespace zt {

namespace {

bool rowOfDevice(const MonitoredObject& row, const QString& device)
{
    return row.techId == device || row.id == device;
}

void takeDeviceStatus(MonitoredObject& row, const DeviceStatusReport& report)
{
    row.online = isOnlineStatus(report.status);
    row.raw = mergeLiveState(row.raw, report.payload);
    const QString status = json::text(row.raw, "status");
    if (!status.isEmpty())
        row.statusName = status;
}

} // namespace

QList<MonitoredObject> applyDeviceStatusToObjectRows(const QList<MonitoredObject>& rows,
                                                     const DeviceStatusReport& report)
{
    if (report.device.isEmpty() || rows.isEmpty())
        return rows;
    QList<MonitoredObject> next = rows;
    for (MonitoredObject& row : next) {
        if (rowOfDevice(row, report.device))
            takeDeviceStatus(row, report);
    }
    return next;
}

std::optional<MonitoredObject>
reselectAfterDeviceStatus(const std::optional<MonitoredObject>& selected,
                          const QList<MonitoredObject>& rows, const DeviceStatusReport& report)
{
    if (!selected || report.device.isEmpty() || !rowOfDevice(*selected, report.device))
        return selected;
    const auto same = std::find_if(rows.cbegin(), rows.cend(), [&](const MonitoredObject& row) {
        return row.id == selected->id;
    });
    if (same != rows.cend())
        return *same;
    // A card opened at an object beyond the loaded pages has no row to follow; it follows the
    // report itself, or it would show the state from before the change until it is reopened.
    MonitoredObject unlisted = *selected;
    takeDeviceStatus(unlisted, report);
    return unlisted;
}

} // namespace zt
