#pragma once

#include "areas/devices/config/DeviceConfigMode.h"

#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

// "Zones", "Groups", "Users" or "Event history" in the current language.
QString configModeTitle(DeviceConfigMode mode);

// The record's own title (the first non-blank of its title keys), else the mode's title.
QString recordTitle(const QJsonObject& record, DeviceConfigMode mode);

// A group of the device by the name it keeps for it, trimmed; a group it keeps no name for, or
// only blanks, as "Group n" ("Группа n", "n тобы"), wherever a group is named in a line.
QString groupName(int number, const QMap<int, QString>& names);

// What the error view says of a failed load: the session, rights or missing-data text when the
// failure names 401, 403 or 404, tried in that order, else the connection text.
QString configLoadFailureText(const QString& failure);

// "Could not load Zones", "Zones not found", in the current language.
QString configLoadFailedTitle(DeviceConfigMode mode);
QString configNotFoundTitle(DeviceConfigMode mode);

} // namespace zt
