/*
 * Prepares both sides of the device search and picks the device to show. Text and key are
 * lower-cased alike, so a comparison of the two ignores case. The matching is left to the caller,
 * who passes its result to shownDeviceIndex as flags in the order of the devices.
 */
#include "areas/devices/DeviceListSearch.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/DeviceNaming.h"
#include "areas/devices/RoomReading.h"

namespace zt {

QList<QJsonObject> listedDevices(const QList<QJsonObject>& devices)
{
    QList<QJsonObject> listed;
    for (const QJsonObject& device : devices) {
        if (!jsonIdString(device.value(QLatin1StringView("id"))).isEmpty())
            listed.append(device);
    }
    return listed;
}

QString deviceSearchText(const QJsonObject& device)
{
    return (readTitleOrName(device) + QLatin1Char(' ') + deviceRoomText(device) + QLatin1Char(' ') +
            deviceKeyText(device, QLatin1StringView("name")))
        .toLower();
}

QString deviceSearchKey(const QString& query)
{
    return query.trimmed().toLower();
}

int shownDeviceIndex(const QList<QJsonObject>& devices, const QList<bool>& matches,
                     const std::optional<QString>& selectedId)
{
    // A selected id that is no longer in the list falls through to the matches.
    if (selectedId) {
        for (int index = 0; index < devices.size(); ++index) {
            if (jsonIdString(devices[index].value(QLatin1StringView("id"))) == *selectedId)
                return index;
        }
    }
    // Devices beyond the end of a shorter matches list count as not matching, so neither list is
    // read out of range.
    for (int index = 0; index < devices.size() && index < matches.size(); ++index) {
        if (matches[index])
            return index;
    }
    return devices.isEmpty() ? -1 : 0;
}

} // namespace zt
