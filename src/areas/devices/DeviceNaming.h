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

// The first present (not null) of "title", "name" and "displayName", as text; "Unnamed" in the
// current language when that text is empty.
QString deviceDisplayName(const QJsonObject& device);

// The "name" of "type" when it is a map with a present name, as text, even an empty one; else
// the first present of "model", "deviceType" and "category" as text, "Sensor" in the current
// language when that is empty or the word "null".
QString deviceTypeLabel(const QJsonObject& device);

} // namespace zt
