#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// A device's time zone is its whole-hour offset from UTC; the clock itself runs in UTC.
inline constexpr int kMinTimeZoneOffset = -12;
inline constexpr int kMaxTimeZoneOffset = 14;
// What a device uses until it is told otherwise.
inline constexpr int kFactoryTimeZoneOffset = 5;

// The offsets listed, from +14 down to -12.
QList<int> timeZoneOffsets();

// "UTC", "UTC+5", "UTC-5", alike in every language.
QString utcOffsetLabel(int offset);
// The zone named for the offset in the current language; an offset outside the table by its
// UTC label.
QString timeZoneName(int offset);

// The offset a device reported under "tz" of its live state: a JSON number by its whole part, a
// text holding a whole decimal number (blanks around it and a sign allowed) by that number;
// anything else, and a number beyond the range of an int, reports none.
std::optional<int> readReportedTimeZone(const QJsonValue& tz);
std::optional<int> reportedTimeZone(const QJsonObject& liveState);

// What a device shows at the moment: the UTC time moved by the offset, with no local time zone
// or daylight saving of this computer in the arithmetic.
struct DeviceClockFace
{
    // "HH:MM:SS", 24-hour.
    QString time;
    // "DD.MM.YYYY".
    QString date;
};
DeviceClockFace deviceClockFace(const QDateTime& now, int offset);

} // namespace zt
