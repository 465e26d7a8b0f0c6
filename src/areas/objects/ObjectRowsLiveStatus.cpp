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

} // namespace

QList<MonitoredObject> applyDeviceStatusToObjectRows(const QList<MonitoredObject>& rows,
                                                     const DeviceStatusReport& report)
{
    if (report.device.isEmpty() || rows.isEmpty())
        return rows;
    const bool online = isOnlineStatus(report.status);
    QList<MonitoredObject> next = rows;
    for (MonitoredObject& row : next) {
        if (!rowOfDevice(row, report.device))
            continue;
        row.online = online;
        row.raw = mergeLiveState(row.raw, report.payload);
        const QString status = json::text(row.raw, "status");
        if (!status.isEmpty())
            row.statusName = status;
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
    return same == rows.cend() ? selected : std::optional<MonitoredObject>(*same);
}

} // namespace zt
