#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct MonitoredObject;

// A hub's daily automation as its list row carries it: whether the hub arms and disarms itself
// every day, at which times ("20:00", as stored, seconds and all) and in which offset from UTC,
// in whole hours. The offset is the hub's own, never the console's.
struct HubSchedule
{
    bool enabled = false;
    QString armTime = QStringLiteral("20:00");
    QString disarmTime = QStringLiteral("08:00");
    int timezoneOffset = 5;

    ZT_VALUE(HubSchedule, enabled, armTime, disarmTime, timezoneOffset);
};

// The readers of the row: "isScheduleEnabled" only when it is the JSON value true; the times as
// text (a number as its digits), "20:00" and "08:00" when absent or null; the offset's whole
// part when it is a number (held to the int range), a text read as a whole number, else 5.
bool hubScheduleEnabled(const MonitoredObject& hub);
QString hubArmTime(const MonitoredObject& hub);
QString hubDisarmTime(const MonitoredObject& hub);
int hubTimezoneOffset(const MonitoredObject& hub);
HubSchedule hubScheduleOf(const MonitoredObject& hub);

// One change of the card: what it names replaces the row's value, the rest stays as read.
struct HubScheduleChange
{
    std::optional<bool> enabled = std::nullopt;
    std::optional<QString> armTime = std::nullopt;
    std::optional<QString> disarmTime = std::nullopt;
    std::optional<int> timezoneOffset = std::nullopt;
};
HubSchedule changedHubSchedule(const HubSchedule& schedule, const HubScheduleChange& change);

// The body of "hub/update-schedule": all five keys, the hub id and the times unchanged.
QJsonObject hubScheduleBody(const QString& hubId, const HubSchedule& schedule);

// A stored time as the card shows it: its first five characters, so 20:00:00 reads 20:00.
QString shownTimeOfDay(const QString& stored);

// The offsets the card offers, +3 to +6, with their labels; the hub's own offset when it is
// none of them is one more entry in its place by value ("+7", "−2"), so that showing it changes
// nothing.
struct HubTimezoneChoice
{
    int offset = 0;
    QString label;

    ZT_VALUE(HubTimezoneChoice, offset, label);
};
QList<HubTimezoneChoice> hubTimezoneChoices(int shownOffset);

} // namespace zt
