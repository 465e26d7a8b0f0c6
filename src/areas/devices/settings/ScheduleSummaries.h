#pragma once

#include "areas/devices/settings/ArmingSchedule.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The texts the schedule list and editor show of a scenario, in the current language.

// The trimmed name when it is not empty, else "Scenario " and the slot counted from 1.
QString scheduleTitle(const ArmingSchedule& schedule);

// Hours and minutes of a minute of the day in two digits each: 480 is "08:00"; none is empty.
QString formatMinuteOfDay(std::optional<qint64> minute);

// Day, month and year: 07.03.2025.
QString formatScheduleDate(const QDate& date);

// "Mon" to "Sun", Monday first.
QStringList weekdayShortNames();

// A repeating scenario's days ("Daily", "Weekdays", the short names of the days joined by ", ",
// or "No days selected"); a one-time one's "Once on " and its date, or "One-time" without one.
QString scheduleDaysText(const ArmingSchedule& schedule);

// "Arm at 18:00  ·  Disarm at 08:00", each part only where its time is set; empty with neither.
QString scheduleTimesText(const ArmingSchedule& schedule);

// The partitions 1 to 32 of the bits 0 to 31 of a mask, ascending; higher bits are ignored.
QList<int> partitionNumbersOfMask(qint64 mask);

// The trimmed name stored for the partition when there is one, else "Partition " and its number.
QString partitionLabel(int number, const QMap<int, QString>& names);

// The labels of the scenario's partitions joined by ", ", or "No partitions selected".
QString schedulePartitionsText(const ArmingSchedule& schedule, const QMap<int, QString>& names);

} // namespace zt
