#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// Whether "defaultRoom" or "isDefault" is true.
bool isDefaultRoom(const QJsonObject& room);

// "name", else "title", as text; else "Unnamed" in the current language.
QString roomDisplayName(const QJsonObject& room);

// The rooms an answer holds: a list gives its maps; a map its "data" list, else the map itself;
// a non-empty text one room of that name; anything else none.
QList<QJsonObject> parseRoomList(const QJsonValue& value);

// The room a device map names, as its list row's subtitle: the "name" of a room map ("—" when
// it has none), or the room's text ("—" when empty).
QString deviceRoomText(const QJsonObject& device);

} // namespace zt
