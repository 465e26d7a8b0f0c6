#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// What one device-status message ("NODA_DEVICE_STATE", "NODA_DEVICE_STATUS",
// "NODA_DEVICE_STATE_UPDATED") reports, read from its JSON once and handed to every state it
// changes: the devices' live states, the device card and the objects list.
struct DeviceStatusReport
{
    // The device the report is about; empty when the message names none.
    QString device;
    // The status keys: the message's "payload" object, or else the message itself.
    QJsonObject payload;
    // The payload's "status" as text.
    QString status;

    // Never fails: a message of another shape names no device.
    static DeviceStatusReport read(const QJsonObject& message);

    ZT_VALUE(DeviceStatusReport, device, payload, status);
};

} // namespace zt
