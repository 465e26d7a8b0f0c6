#pragma once

#include "areas/devices/DeviceStatusReport.h"
#include "areas/objects/MonitoredObject.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// A live device-status message applied to the rows of the objects list. A row matches by its
// device id or, for rows that are the device themselves, by its id.

// The rows with every matching one updated: online from the reported status (an absent status
// counts as online), the raw row merged with the report, and the status name taken from the
// merged row unless that is empty. Rows stay as they were when the message names no device.
QList<MonitoredObject> applyDeviceStatusToObjectRows(const QList<MonitoredObject>& rows,
                                                     const DeviceStatusReport& report);

// The selection after the rows changed: a selected row of the reported device is replaced by
// its new version, and one that is not among the rows takes the report the same way; any other
// selection stays.
std::optional<MonitoredObject>
reselectAfterDeviceStatus(const std::optional<MonitoredObject>& selected,
                          const QList<MonitoredObject>& rows, const DeviceStatusReport& report);

} // namespace zt
