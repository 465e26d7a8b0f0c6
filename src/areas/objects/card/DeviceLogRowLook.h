#pragma once

#include "base/ValueType.h"
#include "kit/map/GeoPosition.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The strip colour (0xAARRGGBB) and the icon of a log row.
struct DeviceLogRowLook
{
    quint32 colour = 0;
    QString icon;

    ZT_VALUE(DeviceLogRowLook, colour, icon);
};

// The row's "type" (or the "name" in it when it is an object), "event", "title" and "category",
// the present ones joined with blanks, lower-cased: what its look is told by.
QString deviceLogRowWords(const QJsonObject& row);

// The first rule whose word occurs in the row's words: fire orange, alarm or movement red,
// arming green, disarming grey, closed or normal green, video green, automation violet, else a
// grey bolt.
DeviceLogRowLook deviceLogRowLook(const QJsonObject& row);

// "event" trimmed, else "title" trimmed, else "—".
QString deviceLogEventText(const QJsonObject& row);
// "user" trimmed, else "—".
QString deviceLogInitiator(const QJsonObject& row);
// The time of "createDate" as "HH:mm:ss" in local time, else "—".
QString deviceLogTimeText(const QJsonObject& row);
// The row's place: "latitude" and "longitude" both numbers, or texts holding numbers, finite,
// on the earth and not both 0; none otherwise.
std::optional<GeoPosition> deviceLogRowPoint(const QJsonObject& row);

} // namespace zt
