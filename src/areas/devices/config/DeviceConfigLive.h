#pragma once

#include "areas/devices/DeviceLiveStates.h"
#include "areas/devices/config/DeviceConfigMode.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The records the alerts channel holds for a device in that mode: its live configuration with
// its live runtime merged in, the runtime alone while no configuration came live. Users never
// come live: none.
QList<QJsonObject> liveConfigRecords(const DeviceLiveStates& live, const QString& deviceId,
                                     DeviceConfigMode mode);

// Of a device's zones, those of one partition (by "partitionNum", else "partition"): what a
// virtual object, which stands for that partition alone, shows of the device's live zones.
QList<QJsonObject> zonesOfPartition(const QList<QJsonObject>& zones, int partition);

} // namespace zt
