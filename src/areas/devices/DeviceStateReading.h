#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the state panel's eight rows read from a device's live state map. The tests are the
// hub's own words: "caseState" is compared exactly ("CLOSED" is not "closed"), "status" and
// "power" after lower-casing.
struct DeviceStateReading
{
    // The text of "temperature"; absent when the key is.
    std::optional<QString> temperature;
    int signal = 0;
    bool connectionOffline = false;
    // The text of "battery"; "" when it has none.
    QString battery;
    bool tamperOpen = false;
    // Connected, disconnected, or nothing said.
    std::optional<bool> externalPower;
    std::optional<QString> alarmVolume;
    std::optional<QString> alarmDuration;

    ZT_VALUE(DeviceStateReading, temperature, signal, connectionOffline, battery, tamperOpen,
             externalPower, alarmVolume, alarmDuration);

    static DeviceStateReading read(const QJsonObject& device);
};

// "caseState" is non-empty and not exactly "closed".
bool isTamperOpen(const QJsonObject& device);

} // namespace zt
