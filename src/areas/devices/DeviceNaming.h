#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// "title", else "name", as text; "—" when empty. A map under the key gives its "name", or "—"
// when that is absent.
QString readTitleOrName(const QJsonObject& device);

// "signal" as a number (truncated, saturated at the int range) or as a text holding an
// integer; anything else is level 0.
int readSignalLevel(const QJsonObject& device);

// "title", else "name", else "displayName", else "Unnamed" in the current language.
QString deviceDisplayName(const QJsonObject& device);

// The "name" of "type" when it is a map, else the first non-empty of "model", "deviceType" and
// "category" (the text "null" counts as empty), else "Sensor" in the current language.
QString deviceTypeLabel(const QJsonObject& device);

} // namespace zt
