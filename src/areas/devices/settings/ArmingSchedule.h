#pragma once

#include "api/http/OrderedJson.h"
#include "areas/devices/ScheduleValidationError.h"
#include "base/ValueType.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What a copy of a schedule replaces: a field left unset keeps its value, so a copy never sets
// one to none, except the disarm time through clearDisarmMinute (which wins over a new one).
struct ArmingScheduleChanges
{
    std::optional<QString> name = std::nullopt;
    std::optional<bool> enabled = std::nullopt;
    std::optional<bool> stay = std::nullopt;
    std::optional<bool> oneShot = std::nullopt;
    std::optional<qint64> daysMask = std::nullopt;
    std::optional<qint64> partitionsMask = std::nullopt;
    std::optional<qint64> armMinute = std::nullopt;
    std::optional<qint64> disarmMinute = std::nullopt;
    std::optional<QDate> date = std::nullopt;
    bool clearDisarmMinute = false;
};

// One of a device's 32 arming scenarios, the slot idx (0 to 31) being its key and part of its
// path. Days are a mask with Monday in bit 0, partitions one with partition n in bit n - 1, times
// minutes of the day. Numbers stay as wide as the service sent them, so that a value out of
// range is refused by validate() instead of wrapping into range.
struct ArmingSchedule
{
    qint64 idx = 0;
    // Trimmed when read: a name of blanks alone reads as the empty text.
    std::optional<QString> name;
    bool enabled = false;
    // Night mode: only the perimeter is armed.
    bool stay = false;
    // Runs once on date instead of on the days of daysMask.
    bool oneShot = false;
    qint64 daysMask = 0;
    qint64 partitionsMask = 0;
    std::optional<qint64> armMinute;
    // None: the scenario never disarms.
    std::optional<qint64> disarmMinute;
    std::optional<QDate> date;
    // The service's own values for the slot: kept as read, never sent back.
    std::optional<QString> data;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> updatedBy;

    // Numbers are cut to whole ones; dates that do not read as one (empty, malformed, not a
    // text) are none. A text, flag or number key holding another kind of value fails the whole
    // read with JsonShapeFailure naming it.
    static ArmingSchedule fromJson(const QJsonObject& map);
    // The body of a write: name, enabled, stay, oneShot, daysMask, partitionsMask, armMinute,
    // disarmMinute and date in that order, each always there, null where nothing is set, the
    // date as 2025-03-07. The slot goes in the path, the service's own values nowhere.
    OrderedJsonObject toJson() const;
    ArmingSchedule copyWith(const ArmingScheduleChanges& changes) const;
    // The first rule the scenario breaks, in the order of ScheduleValidationError; none when it
    // may be sent. The name takes no part: the editor asks for one itself.
    std::optional<ScheduleValidationError> validate() const;

    ZT_VALUE(ArmingSchedule, idx, name, enabled, stay, oneShot, daysMask, partitionsMask, armMinute,
             disarmMinute, date, data, updatedAt, updatedBy);
};

// The refusal in the current language.
QString scheduleValidationMessage(ScheduleValidationError error);

} // namespace zt

// A cell of the test tables and a queued argument.
Q_DECLARE_METATYPE(zt::ArmingSchedule)
