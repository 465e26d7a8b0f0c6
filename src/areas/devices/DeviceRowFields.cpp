/*
 * Reads the few fields a device list row needs from the device's JSON map, leaving title, room,
 * signal and tamper to shared readers and judging the battery here.
 */
#include "areas/devices/DeviceRowFields.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/DeviceNaming.h"
#include "areas/devices/DeviceStateReading.h"
#include "areas/devices/RoomReading.h"
#include "base/TextForm.h"

#include <QtCore/QRegularExpression>

namespace zt {

bool isLowBattery(const QJsonObject& device)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch match =
        digits.match(deviceKeyText(device, QLatin1StringView("battery")));
    if (!match.hasMatch())
        return false;
    // A run too long for an int is far above the threshold; only its length needs checking.
    const QStringView run = match.capturedView();
    // Leading zeros are dropped but the last digit stays, so "007" becomes "7" and "000" becomes
    // "0".
    qsizetype first = 0;
    while (first < run.size() - 1 && run[first] == u'0')
        ++first;
    const QStringView significant = run.mid(first);
    // The length test comes first, so toInt only sees one or two digits: "19" is low, "20" is not,
    // and "100" already fails on its length.
    return significant.size() <= 2 && significant.toInt() < 20;
}

DeviceRowFields DeviceRowFields::read(const QJsonObject& device)
{
    return {.title = readTitleOrName(device),
            .subtitle = deviceRoomText(device),
            .signal = readSignalLevel(device),
            .lowBattery = isLowBattery(device),
            .tamperOpen = isTamperOpen(device)};
}

QString DeviceRowFields::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
