/*
 * Carries one arming scenario from the service's JSON to typed fields and back into a request
 * body. Reading checks the kind of each value but not its range, edits are laid over a copy, and
 * the rules are checked as a separate step. Writing does not run that check itself, so a caller
 * has to call validate() before sending what toJson() returns.
 */
#include "areas/devices/settings/ArmingSchedule.h"

#include "api/envelope/JsonReaders.h"
#include "areas/devices/texts/ScheduleTexts.h"
#include "base/IsoDateTimeFields.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

namespace zt {

namespace arming_schedule {

constexpr qint64 kLastSlot = 31;
// 23:59 as minutes of the day, 1439.
constexpr qint64 kLastMinute = 23 * 60 + 59;
// Seven day bits all set: 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127.
constexpr qint64 kAllDays = 127;

// A date as the text wrote it: the day of "2025-03-07T23:30:00Z" is the 7th whatever the
// console's zone, since a scenario's date names a day of the device, not an instant.
std::optional<QDate> dayOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const std::optional<IsoDateTimeFields> fields = readIsoDateTimeFields(value.toString());
    // An invalid date kept here would count as set in validate() and be written as 0-00-00.
    if (!fields || !fields->date.isValid())
        return std::nullopt;
    return fields->date;
}

std::optional<QDateTime> instantOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return parseIsoDateTime(value.toString());
}

// Gives an explicit null instead of leaving the key out, which keeps every key of the body
// present.
QJsonValue orNull(const std::optional<qint64>& number)
{
    return number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null);
}

// The year as it is, the month and the day in two digits: 2025-03-07.
QString writtenDate(const QDate& day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

// An unset minute is not out of range: 0 and 1439 pass, 1440 and -1 do not. Whether a time must be
// there is a separate question, which validate() asks only of the arm time.
bool outOfDay(const std::optional<qint64>& minute)
{
    return minute && (*minute < 0 || *minute > kLastMinute);
}

} // namespace arming_schedule

ArmingSchedule ArmingSchedule::fromJson(const QJsonObject& map)
{
    ArmingSchedule read;
    read.idx = json::strictWholeNumberOrNone(map, "idx").value_or(0);
    if (const std::optional<QString> name = json::strictStringOrNone(map, "name"))
        read.name = name->trimmed();
    read.enabled = json::strictFlagOrNone(map, "enabled").value_or(false);
    read.stay = json::strictFlagOrNone(map, "stay").value_or(false);
    read.oneShot = json::strictFlagOrNone(map, "oneShot").value_or(false);
    // An absent mask becomes 0, which validate() reads as no day or no partition chosen.
    read.daysMask = json::strictWholeNumberOrNone(map, "daysMask").value_or(0);
    read.partitionsMask = json::strictWholeNumberOrNone(map, "partitionsMask").value_or(0);
    // The times stay optional because 0 is a real value, midnight, and could not stand for an
    // unset time.
    read.armMinute = json::strictWholeNumberOrNone(map, "armMinute");
    read.disarmMinute = json::strictWholeNumberOrNone(map, "disarmMinute");
    read.date = arming_schedule::dayOf(map.value(QLatin1String("date")));
    read.data = json::strictStringOrNone(map, "data");
    read.updatedAt = arming_schedule::instantOf(map.value(QLatin1String("updatedAt")));
    read.updatedBy = json::strictStringOrNone(map, "updatedBy");
    return read;
}

OrderedJsonObject ArmingSchedule::toJson() const
{
    OrderedJsonObject body;
    body.add(QStringLiteral("name"), name ? QJsonValue(*name) : QJsonValue(QJsonValue::Null))
        .add(QStringLiteral("enabled"), enabled)
        .add(QStringLiteral("stay"), stay)
        .add(QStringLiteral("oneShot"), oneShot)
        .add(QStringLiteral("daysMask"), daysMask)
        .add(QStringLiteral("partitionsMask"), partitionsMask)
        .add(QStringLiteral("armMinute"), arming_schedule::orNull(armMinute))
        .add(QStringLiteral("disarmMinute"), arming_schedule::orNull(disarmMinute))
        .add(QStringLiteral("date"),
             date ? QJsonValue(arming_schedule::writtenDate(*date)) : QJsonValue(QJsonValue::Null));
    return body;
}

ArmingSchedule ArmingSchedule::copyWith(const ArmingScheduleChanges& changes) const
{
    ArmingSchedule copy = *this;
    // Guarded, since assigning an unset change directly would wipe the stored name; the plain
    // fields below get the same effect from value_or().
    if (changes.name)
        copy.name = changes.name;
    copy.enabled = changes.enabled.value_or(enabled);
    copy.stay = changes.stay.value_or(stay);
    copy.oneShot = changes.oneShot.value_or(oneShot);
    copy.daysMask = changes.daysMask.value_or(daysMask);
    copy.partitionsMask = changes.partitionsMask.value_or(partitionsMask);
    if (changes.armMinute)
        copy.armMinute = changes.armMinute;
    // An unset disarmMinute already means "keep", so removing the time needs a flag of its own,
    // tested first.
    if (changes.clearDisarmMinute)
        copy.disarmMinute.reset();
    else if (changes.disarmMinute)
        copy.disarmMinute = changes.disarmMinute;
    if (changes.date)
        copy.date = changes.date;
    return copy;
}

std::optional<ScheduleValidationError> ArmingSchedule::validate() const
{
    if (idx < 0 || idx > arming_schedule::kLastSlot)
        return ScheduleValidationError::slotOutOfRange;
    // Both times are checked for range before the arm time is checked for presence, so a missing
    // arm time passes here and is caught by the next rule.
    if (arming_schedule::outOfDay(armMinute) || arming_schedule::outOfDay(disarmMinute))
        return ScheduleValidationError::timeOutOfRange;
    if (!armMinute)
        return ScheduleValidationError::armTimeRequired;
    if (oneShot && !date)
        return ScheduleValidationError::dateRequired;
    // Only a repeating scenario needs days. Monday and Wednesday, for example, are 1 + 4 = 5.
    if (!oneShot && daysMask == 0)
        return ScheduleValidationError::daysRequired;
    // Applies to a one-shot scenario as well: its mask may be 0, but 128 or a negative one is
    // refused.
    if (daysMask < 0 || daysMask > arming_schedule::kAllDays)
        return ScheduleValidationError::daysInvalid;
    // Zero means no partition; partitions 1 and 3 give 1 + 4 = 5. There is no upper bound here.
    if (partitionsMask <= 0)
        return ScheduleValidationError::partitionRequired;
    return std::nullopt;
}

QString ArmingSchedule::toString() const
{
    return TextForm(*this)
        .raw("date", date ? arming_schedule::writtenDate(*date) : QStringLiteral("null"))
        .raw("updatedAt",
             updatedAt ? updatedAt->toString(Qt::ISODateWithMs) : QStringLiteral("null"))
        .str();
}

QString scheduleValidationMessage(ScheduleValidationError error)
{
    switch (error) {
    case ScheduleValidationError::slotOutOfRange:
        return ScheduleTexts::slotOutOfRange();
    case ScheduleValidationError::timeOutOfRange:
        return ScheduleTexts::timeOutOfRange();
    case ScheduleValidationError::armTimeRequired:
        return ScheduleTexts::armTimeRequired();
    case ScheduleValidationError::dateRequired:
        return ScheduleTexts::dateRequired();
    case ScheduleValidationError::daysRequired:
        return ScheduleTexts::daysRequired();
    case ScheduleValidationError::daysInvalid:
        return ScheduleTexts::daysInvalid();
    case ScheduleValidationError::partitionRequired:
        return ScheduleTexts::partitionRequired();
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets the
    // compiler warn when a new enumerator lacks a case.
    return ScheduleTexts::partitionRequired();
}

} // namespace zt
