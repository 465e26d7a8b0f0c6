/*
 * Carries the COM-port settings to and from JSON and builds their short label. Both JSON methods
 * must use the same field names, or a saved value would not be found again.
 */
#include "areas/relay/model/SerialPortSettings.h"

#include "areas/relay/records/RecordFields.h"
#include "base/TextForm.h"

namespace zt {

QString SerialPortSettings::label() const
{
    return portName + QStringLiteral(" · ") + QString::number(baudRate) + u'-' +
           QString::number(dataBits) + u'-' + parityCode(parity) + u'-' + QString::number(stopBits);
}

// Parity is stored by enumerator name, not by the letter label() shows, so renaming an enumerator
// changes the records.
QJsonObject SerialPortSettings::toJson() const
{
    return {{QStringLiteral("portName"), portName},
            {QStringLiteral("baudRate"), baudRate},
            {QStringLiteral("dataBits"), dataBits},
            {QStringLiteral("stopBits"), stopBits},
            {QStringLiteral("parity"), enumName(parity)}};
}

SerialPortSettings SerialPortSettings::fromJson(const QJsonObject& json)
{
    using namespace record;
    // Starts from the header's defaults and hands each one to the reader of its field as the
    // fallback, so a changed default also changes how incomplete records are read.
    SerialPortSettings settings;
    settings.portName = text(json, QLatin1StringView("portName"), settings.portName);
    settings.baudRate = integer(json, QLatin1StringView("baudRate"), settings.baudRate);
    settings.dataBits = integer(json, QLatin1StringView("dataBits"), settings.dataBits);
    settings.stopBits = integer(json, QLatin1StringView("stopBits"), settings.stopBits);
    settings.parity = enumeration(json, QLatin1StringView("parity"), settings.parity);
    return settings;
}

QString SerialPortSettings::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
