#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The devices an object's device list shows: those whose "id" reads as a text that is not
// empty (a number as its text), in the object's order.
QList<QJsonObject> listedDevices(const QList<QJsonObject>& devices);

// What the list's search looks in, lower-cased: the display name (readTitleOrName), the room's
// text and the "name" as text, joined by single blanks. Never the id.
QString deviceSearchText(const QJsonObject& device);

// The search key as it is matched: trimmed and lower-cased; empty matches every device.
QString deviceSearchKey(const QString& query);

// The device the list's right pane shows, as an index into devices: the one whose id is
// selectedId, among all of them, so that a device hidden by the search stays; else the first
// that matches; else the first device; -1 only without devices. matches says which match.
int shownDeviceIndex(const QList<QJsonObject>& devices, const QList<bool>& matches,
                     const std::optional<QString>& selectedId);

} // namespace zt
