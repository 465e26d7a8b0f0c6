#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// An id as the rooms and devices carry it: the value's text form (a number as jsonText writes
// it), the empty text when absent or null.
QString jsonIdString(const QJsonValue& value);

// Whether "defaultRoom" or "isDefault" is the boolean true.
bool isDefaultRoom(const QJsonObject& room);

// The first present (not null) of "name" and "title", as text; "Unnamed" in the current language
// when that text is empty or neither is present.
QString roomDisplayName(const QJsonObject& room);

// The rooms (or groups) an answer holds:
// - a list: its maps, and every other element as a map whose "name" is its text; maps whose
//   values all print blank are dropped (a null prints "null", which is not blank);
// - a map: its "data" list read so, else the map itself when it is not empty;
// - any other value whose text is not blank: one map with that "name";
// - nothing else gives a room.
QList<QJsonObject> parseRoomList(const QJsonValue& value);

// "id", else "deviceId", else "hubDeviceId" (the first present), as text; "" when none.
QString roomDeviceId(const QJsonObject& device);

// The id of the room that holds the device: the "id" text of its "room" map; "" when "room" is
// no map or names no id, which makes the device free.
QString deviceRoomId(const QJsonObject& device);
bool isFreeDevice(const QJsonObject& device);

// Whether the device's display name and type label, joined by a blank, contain the query
// (trimmed, any letter case); an empty query matches every device.
bool deviceMatchesRoomSearch(const QJsonObject& device, const QString& query);

// The room a device map names, as its list row's subtitle: the "name" of a room map ("—" when
// it has none), or the room's text ("—" when empty).
QString deviceRoomText(const QJsonObject& device);

} // namespace zt
