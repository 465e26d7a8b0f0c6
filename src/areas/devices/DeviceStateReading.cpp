/*
 * Turns a device's live state map into typed values for the state panel. The tamper and signal
 * readings come from the same functions as the device list row's, so both agree on the same map.
 */
#include "areas/devices/DeviceStateReading.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/DeviceMapText.h"
#include "areas/devices/DeviceNaming.h"
#include "base/TextForm.h"

namespace zt {

namespace {

std::optional<QString> textWhenPresent(const QJsonObject& device, QLatin1StringView key)
{
    // The service writes null for "not known", the same as leaving the key out.
    if (!isPresent(device.value(key)))
        return std::nullopt;
    return deviceKeyText(device, key);
}

} // namespace

bool isTamperOpen(const QJsonObject& device)
{
    // An empty text counts as not open, so a device that says nothing about its case raises no
    // tamper sign.
    const QString caseState = deviceKeyText(device, QLatin1StringView("caseState"));
    return !caseState.isEmpty() && caseState != u"closed";
}

DeviceStateReading DeviceStateReading::read(const QJsonObject& device)
{
    DeviceStateReading out;
    out.temperature = textWhenPresent(device, QLatin1StringView("temperature"));
    out.signal = readSignalLevel(device);
    out.connectionOffline =
        deviceKeyText(device, QLatin1StringView("status")).toLower() == u"offline";
    out.battery = deviceKeyText(device, QLatin1StringView("battery"));
    out.tamperOpen = isTamperOpen(device);
    // There are three outcomes: "OK" lower-cases to "ok" and gives true, another text such as
    // "off" gives false, and an empty one leaves externalPower without a value.
    const QString power = deviceKeyText(device, QLatin1StringView("power")).toLower();
    if (power == u"ok" || power == u"connected" || power == u"on")
        out.externalPower = true;
    else if (!power.isEmpty())
        out.externalPower = false;
    out.alarmVolume = textWhenPresent(device, QLatin1StringView("alarmVolume"));
    out.alarmDuration = textWhenPresent(device, QLatin1StringView("alarmDuration"));
    return out;
}

QString DeviceStateReading::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
