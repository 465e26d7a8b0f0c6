#pragma once

#include "areas/devices/config/DeviceConfigMode.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// The slots a new zone or group may take: the records the device reports as disabled
// (isRecordEnabled false) that have a number, ascending by number whatever order they came in.
QList<QJsonObject> freeConfigSlots(const QList<QJsonObject>& raw, DeviceConfigMode mode);

} // namespace zt
