/*
 * Reads an answer's two lists into one sorted list of facilities. Devices are read first because
 * they fill the icon table in which virtual objects then look up their device. Both entry readers
 * bring their values to one shape, with lower-case arm states and whole numbers, so that later
 * code need not ask which list a facility came from.
 */
#include "areas/objects/facilities/MyFacilitiesJson.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>

namespace zt {

namespace facilities_json {

// The first of the keys whose text form is not blank, trimmed; none when every one is.
std::optional<QString> firstNonBlank(const QJsonObject& entry, json::Keys keys)
{
    // The order of the keys is their priority: a blank "displayName" gives way to "alias", and
    // that to "title".
    for (const char* key : keys) {
        const QString text = jsonText(entry.value(QLatin1String(key))).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

std::optional<QString> lowerCasedOrNone(const QJsonObject& entry, const char* key)
{
    const std::optional<QString> text = json::trimmedOrNone(entry, key);
    // Later comparisons are exact, so "ARMED" has to become "armed" here to be recognised.
    return text ? std::optional<QString>(text->toLower()) : std::nullopt;
}

// A number without a fraction, or a text holding a decimal integer: 85.5 is no percentage and
// 2.5 no partition.
std::optional<int> wholeNumber(const QJsonValue& value)
{
    // Only JSON numbers are tested for a fraction: 85.0 passes, 85.5 gives none. Texts go straight
    // to looseInt.
    if (value.isDouble() && std::trunc(value.toDouble()) != value.toDouble())
        return std::nullopt;
    return looseInt(value);
}

bool deviceOnline(const QJsonObject& entry)
{
    // "connectivity" speaks first whenever the service sent it, also when it says something
    // other than online; older firmware reports only the flag.
    const QJsonValue connectivity = entry.value(QLatin1String("connectivity"));
    if (isPresent(connectivity))
        return jsonText(connectivity).trimmed().toLower() == u"online";
    return json::isTrue(entry, "isConnected");
}

void readCommonFields(const QJsonObject& entry, MyFacility& facility)
{
    facility.id = json::text(entry, "id");
    facility.address = json::trimmedOrNone(entry, "address");
    facility.city = json::trimmedOrNone(entry, "city");
    facility.phoneNumber = json::trimmedOrNone(entry, "phoneNumber");
    facility.workSchedule = json::trimmedOrNone(entry, "workSchedule");
    // QJsonObject is implicitly shared, so keeping the whole entry makes no deep copy.
    // facilityObject parses it again for the card.
    facility.raw = entry;
}

} // namespace facilities_json

MyFacility myFacilityFromDevice(const QJsonObject& entry)
{
    MyFacility facility;
    facility.kind = PersonalSpaceKind::device;
    facilities_json::readCommonFields(entry, facility);
    facility.deviceId = json::text(entry, "deviceId");
    facility.title = facilities_json::firstNonBlank(entry, {"displayName", "alias", "title"});
    facility.online = facilities_json::deviceOnline(entry);
    // The word is not checked against the known states: an unfamiliar one is kept, and simply gets
    // no label and the neutral colour.
    facility.armState = facilities_json::lowerCasedOrNone(entry, "armState");
    facility.statusText = json::trimmedOrNone(entry, "statusNameRus");
    facility.onMonitoring = json::isTrue(entry, "isOnMonitoring");
    facility.access = personalSpaceAccessFromCode(json::text(entry, "accessType"));
    facility.clientAdmin = json::isTrue(entry, "clientAdmin");
    facility.batteryPercent =
        facilities_json::wholeNumber(entry.value(QLatin1String("batteryPercent")));
    facility.iconUrl = json::trimmedOrNone(entry, "iconUrl");
    return facility;
}

MyFacility myFacilityFromVirtualObject(const QJsonObject& entry)
{
    MyFacility facility;
    facility.kind = PersonalSpaceKind::virtualObject;
    facilities_json::readCommonFields(entry, facility);
    facility.deviceId = json::text(entry, "nodaDeviceId");
    facility.title = json::trimmedOrNone(entry, "title");
    facility.online = json::isTrue(entry, "online");
    // Virtual objects send a number where devices send a word; translating it here lets both share
    // the same labels and colours.
    facility.armState = armStateOfPartitionCode(entry.value(QLatin1String("partitionState")));
    // Monitoring is inferred from a company being named, since this reader takes no flag for it; a
    // blank id counts as none.
    facility.onMonitoring = !json::text(entry, "companyId").trimmed().isEmpty();
    // Whoever lists a virtual object holds it.
    facility.access = PersonalSpaceAccess::owner;
    facility.partitionNum =
        facilities_json::wholeNumber(entry.value(QLatin1String("partitionNum")));
    facility.objectNumber = json::trimmedOrNone(entry, "objectNumber");
    return facility;
}

std::optional<QString> armStateOfPartitionCode(const QJsonValue& code)
{
    // Code 2 gives "armed" and 2.5 gives none; a missing code ends here as well when looseInt
    // finds no number in it.
    const std::optional<int> number = facilities_json::wholeNumber(code);
    if (!number)
        return std::nullopt;
    switch (*number) {
    case 0:
        return QStringLiteral("disarmed");
    case 1:
        return QStringLiteral("exit_delay");
    case 2:
        return QStringLiteral("armed");
    case 3:
        return QStringLiteral("entry_delay");
    case 4:
        return QStringLiteral("alarm");
    case 5:
        return QStringLiteral("fire");
    case 6:
        return QStringLiteral("stay");
    case 8:
        return QStringLiteral("partly_armed");
    // 7 lands here along with negative numbers and anything above 8, so an unknown code leaves the
    // state absent instead of passing for "disarmed".
    default:
        return std::nullopt;
    }
}

bool compareFacilitiesByTitle(const MyFacility& a, const MyFacility& b)
{
    // A title of blanks counts as no title, so such a facility sorts among the untitled ones.
    const bool aTitled = a.title && !a.title->trimmed().isEmpty();
    const bool bTitled = b.title && !b.title->trimmed().isEmpty();
    if (aTitled != bTitled)
        return aTitled;
    // Two untitled facilities are equivalent. Answering true for both orders would break the
    // strict weak ordering that std::stable_sort requires.
    if (!aTitled)
        return false;
    // "Home" and "home" are equivalent and keep their order. The comparison goes by character
    // code, not by the alphabet of the current language.
    return a.title->trimmed().toLower() < b.title->trimmed().toLower();
}

QList<MyFacility> parseMyFacilities(const QJsonObject& data)
{
    QList<MyFacility> facilities;
    QHash<QString, QString> iconOfDevice;
    for (const QJsonObject& entry : asMapList(data.value(QLatin1String("devices")))) {
        MyFacility device = myFacilityFromDevice(entry);
        // The first icon found for a device id wins over later duplicates. An empty id is left
        // out, or virtual objects without a device would all receive that icon. This must precede
        // the append, which moves the device's contents away.
        if (device.iconUrl && !device.deviceId.isEmpty() && !iconOfDevice.contains(device.deviceId))
            iconOfDevice.insert(device.deviceId, *device.iconUrl);
        facilities.append(std::move(device));
    }
    for (const QJsonObject& entry : asMapList(data.value(QLatin1String("virtualObjects")))) {
        MyFacility virtualObject = myFacilityFromVirtualObject(entry);
        // A lookup that inserts nothing and tells a missing device apart; without a match the
        // virtual object stays without an icon.
        const auto icon = iconOfDevice.constFind(virtualObject.deviceId);
        if (icon != iconOfDevice.constEnd())
            virtualObject.iconUrl = *icon;
        facilities.append(std::move(virtualObject));
    }
    std::stable_sort(facilities.begin(), facilities.end(), compareFacilitiesByTitle);
    return facilities;
}

} // namespace zt
