/*
 * Reads rooms and devices out of loosely shaped JSON. parseRoomList settles the shape of an answer
 * and roomsOfList wraps bare list elements into maps, so that callers get objects alone. For
 * devices, deviceRoomId decides whether one is free, while the search and the subtitle work on
 * display text. A missing key ends in an empty text, a false or a fallback rather than in a
 * failure.
 */
#include "areas/devices/RoomReading.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/DeviceMapText.h"
#include "areas/devices/DeviceNaming.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QJsonArray>

namespace zt {

namespace room_reading {

// How a room's value prints when the list decides whether a map holds anything: null is the
// word "null", so a room named null is kept rather than taken for an empty row.
QString printedValue(const QJsonValue& value)
{
    return value.isNull() ? QStringLiteral("null") : deviceValueText(value);
}

bool holdsSomething(const QJsonObject& map)
{
    // One value that is not blank keeps the map: {"name": " ", "id": 5} stays, while {"name": " "}
    // and {} are dropped.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!printedValue(it.value()).trimmed().isEmpty())
            return true;
    }
    return false;
}

QList<QJsonObject> roomsOfList(const QJsonArray& list)
{
    QList<QJsonObject> rooms;
    for (const QJsonValue& element : list) {
        // A bare "Hall" becomes {"name": "Hall"}, and a bare null becomes {"name": "null"}, which
        // passes the check below.
        QJsonObject map = element.isObject()
                              ? element.toObject()
                              : QJsonObject{{QStringLiteral("name"), printedValue(element)}};
        if (holdsSomething(map))
            rooms.append(std::move(map));
    }
    return rooms;
}

} // namespace room_reading

QString jsonIdString(const QJsonValue& value)
{
    return deviceValueText(value);
}

bool isDefaultRoom(const QJsonObject& room)
{
    // toBool does not convert other types, so the text "true" or the number 1 leaves a room
    // non-default.
    return room.value(QLatin1String("defaultRoom")).toBool(false) ||
           room.value(QLatin1String("isDefault")).toBool(false);
}

QString roomDisplayName(const QJsonObject& room)
{
    // Presence decides, not content: {"name": "", "title": "Hall"} picks the empty name and so
    // reads as unnamed.
    const QString text = deviceValueText(firstPresent(room, {"name", "title"}));
    return text.isEmpty() ? CommonTexts::unnamed() : text;
}

QList<QJsonObject> parseRoomList(const QJsonValue& value)
{
    if (value.isArray())
        return room_reading::roomsOfList(value.toArray());
    if (value.isObject()) {
        const QJsonObject map = value.toObject();
        // A "data" that is not a list is passed over, and the whole map then counts as one room.
        const QJsonValue data = map.value(QLatin1String("data"));
        if (data.isArray())
            return room_reading::roomsOfList(data.toArray());
        if (map.isEmpty())
            return {};
        return {map};
    }
    if (!isPresent(value))
        return {};
    const QString text = deviceValueText(value);
    if (text.trimmed().isEmpty())
        return {};
    // Trimming served the blank check only; the name keeps its outer spaces.
    return {QJsonObject{{QStringLiteral("name"), text}}};
}

QString roomDeviceId(const QJsonObject& device)
{
    return jsonIdString(firstPresent(device, {"id", "deviceId", "hubDeviceId"}));
}

QString deviceRoomId(const QJsonObject& device)
{
    const QJsonValue room = device.value(QLatin1String("room"));
    if (!room.isObject())
        return QString();
    return jsonIdString(room.toObject().value(QLatin1String("id")));
}

bool isFreeDevice(const QJsonObject& device)
{
    return deviceRoomId(device).isEmpty();
}

bool deviceMatchesRoomSearch(const QJsonObject& device, const QString& query)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return true;
    const QString shown = deviceDisplayName(device) + QLatin1Char(' ') + deviceTypeLabel(device);
    return shown.toLower().contains(wanted);
}

QString deviceRoomText(const QJsonObject& device)
{
    const QJsonValue room = device.value(QLatin1String("room"));
    // A room given as plain text is named here, yet it has no id, so isFreeDevice still counts the
    // device as free.
    const QString text = room.isObject()
                             ? deviceValueText(room.toObject().value(QLatin1String("name")))
                             : deviceValueText(room);
    return text.isEmpty() ? QStringLiteral("—") : text;
}

} // namespace zt
