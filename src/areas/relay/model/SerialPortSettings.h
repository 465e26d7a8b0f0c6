#pragma once

#include "areas/relay/model/SerialParity.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// The COM-port half of a receiver.
struct SerialPortSettings
{
    // As the operating system lists it: a device path such as /dev/ttyUSB0 here, COM3 on
    // Windows.
    QString portName;
    int baudRate = 9600;
    int dataBits = 8;
    int stopBits = 1;
    SerialParity parity = SerialParity::none;

    // "COM3 · 9600-8-N-1".
    QString label() const;

    QJsonObject toJson() const;
    // Throws RelayRecordException for a value of the wrong type.
    static SerialPortSettings fromJson(const QJsonObject& json);

    ZT_VALUE(SerialPortSettings, portName, baudRate, dataBits, stopBits, parity);
};

} // namespace zt
