#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// What one row of the device list shows of a device map.
struct DeviceRowFields
{
    QString title{};
    // The device's room.
    QString subtitle{};
    int signal = 0;
    bool lowBattery = false;
    bool tamperOpen = false;

    ZT_VALUE(DeviceRowFields, title, subtitle, signal, lowBattery, tamperOpen);

    static DeviceRowFields read(const QJsonObject& device);
};

// Below 20 %: the first run of digits in the text of "battery" ("12 %", "batt 15") read as an
// integer; a text without digits counts as full.
bool isLowBattery(const QJsonObject& device);

} // namespace zt
