#include "areas/objects/ObjectRowsLiveStatus.h"

#include "api/envelope/JsonReaders.h"
#include "areas/devices/LiveMessageReading.h"
#include "areas/devices/LiveStatus.h"

#include <algorithm>

namespace zt {

namespace {

QString reportedDevice(const QJsonObject& message)
{
    return payloadDeviceId(deviceStatusPayload(message), message);
}

bool rowOfDevice(const MonitoredObject& row, const QString& device)
{
    return row.techId == device || row.id == device;
}

} // namespace

QList<MonitoredObject> applyDeviceStatusToObjectRows(const QList<MonitoredObject>& rows,
                                                     const QJsonObject& message)
{
    const QJsonObject payload = deviceStatusPayload(message);
    const QString device = payloadDeviceId(payload, message);
    if (device.isEmpty() || rows.isEmpty())
        return rows;
    const bool online = isOnlineStatus(json::text(payload, "status"));
    QList<MonitoredObject> next = rows;
    for (MonitoredObject& row : next) {
        if (!rowOfDevice(row, device))
            continue;
        row.online = online;
        row.raw = mergeLiveState(row.raw, payload);
        const QString status = json::text(row.raw, "status");
        if (!status.isEmpty())
            row.statusName = status;
    }
    return next;
}

std::optional<MonitoredObject>
reselectAfterDeviceStatus(const std::optional<MonitoredObject>& selected,
                          const QList<MonitoredObject>& rows, const QJsonObject& message)
{
    const QString device = reportedDevice(message);
    if (!selected || device.isEmpty() || !rowOfDevice(*selected, device))
        return selected;
    const auto same = std::find_if(rows.cbegin(), rows.cend(), [&](const MonitoredObject& row) {
        return row.id == selected->id;
    });
    return same == rows.cend() ? selected : std::optional<MonitoredObject>(*same);
}

} // namespace zt
