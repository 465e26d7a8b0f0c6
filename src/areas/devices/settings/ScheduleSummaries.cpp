/*
 * Turns a scenario's fields into the texts a list or editor shows. Day and partition masks are
 * walked bit by bit from the lowest, which fixes the order of the names; partition numbers then go
 * through a name lookup with a numbered fallback. No state is held between calls.
 */
#include "areas/devices/settings/ScheduleSummaries.h"

#include "areas/devices/texts/DeviceEditorTexts.h"
#include "areas/devices/texts/ScheduleTexts.h"

namespace zt {

namespace schedule_summaries {

// Bit 0 is Monday and bit 6 Sunday, so all seven days make 127.
constexpr qint64 kAllDays = 127;
constexpr qint64 kMondayToFriday = 31;
constexpr int kDays = 7;
constexpr int kPartitions = 32;

QString twoDigits(qint64 value)
{
    // Pads to at least two digits, so 7 gives "07"; a longer number is not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace schedule_summaries

QString scheduleTitle(const ArmingSchedule& schedule)
{
    const QString name = schedule.name.value_or(QString()).trimmed();
    if (!name.isEmpty())
        return name;
    return ScheduleTexts::scenarioNumbered().arg(schedule.idx + 1);
}

QString formatMinuteOfDay(std::optional<qint64> minute)
{
    if (!minute)
        return {};
    // For 1110, 1110 / 60 is 18 and 1110 % 60 is 30, which gives "18:30".
    return schedule_summaries::twoDigits(*minute / 60) + u':' +
           schedule_summaries::twoDigits(*minute % 60);
}

QString formatScheduleDate(const QDate& date)
{
    return schedule_summaries::twoDigits(date.day()) + u'.' +
           schedule_summaries::twoDigits(date.month()) + u'.' + QString::number(date.year());
}

QStringList weekdayShortNames()
{
    return {ScheduleTexts::monday(),   ScheduleTexts::tuesday(), ScheduleTexts::wednesday(),
            ScheduleTexts::thursday(), ScheduleTexts::friday(),  ScheduleTexts::saturday(),
            ScheduleTexts::sunday()};
}

QString scheduleDaysText(const ArmingSchedule& schedule)
{
    // A one-time scenario is settled first, so its day mask has no effect on the text.
    if (schedule.oneShot) {
        return schedule.date ? ScheduleTexts::onceOn().arg(formatScheduleDate(*schedule.date))
                             : ScheduleTexts::oneTime();
    }
    if (schedule.daysMask == schedule_summaries::kAllDays)
        return ScheduleTexts::daily();
    if (schedule.daysMask == schedule_summaries::kMondayToFriday)
        return ScheduleTexts::weekdays();
    const QStringList names = weekdayShortNames();
    QStringList set;
    for (int day = 0; day < schedule_summaries::kDays; ++day) {
        // Bit and list index must agree, so the order in weekdayShortNames matters: a mask of 5
        // has bits 0 and 2 and gives Monday and Wednesday.
        if (schedule.daysMask & (qint64(1) << day))
            set.append(names.at(day));
    }
    return set.isEmpty() ? ScheduleTexts::noDaysSelected() : set.join(QStringLiteral(", "));
}

QString scheduleTimesText(const ArmingSchedule& schedule)
{
    QStringList parts;
    if (schedule.armMinute)
        parts.append(ScheduleTexts::armAt().arg(formatMinuteOfDay(schedule.armMinute)));
    if (schedule.disarmMinute)
        parts.append(ScheduleTexts::disarmAt().arg(formatMinuteOfDay(schedule.disarmMinute)));
    return parts.join(QStringLiteral("  ·  "));
}

QList<int> partitionNumbersOfMask(qint64 mask)
{
    QList<int> numbers;
    for (int bit = 0; bit < schedule_summaries::kPartitions; ++bit) {
        // The 64-bit one keeps the shift to bit 31 clear of the sign bit an int would have there.
        if (mask & (qint64(1) << bit))
            numbers.append(bit + 1);
    }
    return numbers;
}

QString partitionLabel(int number, const QMap<int, QString>& names)
{
    // A missing number yields an empty string, so it and a blank name both get the numbered label.
    const QString name = names.value(number).trimmed();
    return name.isEmpty() ? DeviceEditorTexts::partition(number) : name;
}

QString schedulePartitionsText(const ArmingSchedule& schedule, const QMap<int, QString>& names)
{
    QStringList labels;
    for (int number : partitionNumbersOfMask(schedule.partitionsMask))
        labels.append(partitionLabel(number, names));
    return labels.isEmpty() ? ScheduleTexts::noPartitionsSelected()
                            : labels.join(QStringLiteral(", "));
}

} // namespace zt
