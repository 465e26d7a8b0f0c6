/*
 * Works on scenario lists by slot: finds a free one, fills a new scenario with defaults, and
 * returns changed copies, leaving the list passed in untouched.
 */
#include "areas/devices/settings/ScheduleSlots.h"

#include <QtCore/QSet>

#include <algorithm>

namespace zt {

std::optional<int> firstFreeScheduleSlot(const QList<ArmingSchedule>& schedules)
{
    QSet<qint64> used;
    for (const ArmingSchedule& schedule : schedules)
        used.insert(schedule.idx);
    // With slots 0, 1 and 3 held the answer is 2; a held slot outside 0 to 31 takes up no place
    // here.
    for (int slot = 0; slot < kScheduleSlots; ++slot) {
        if (!used.contains(slot))
            return slot;
    }
    return std::nullopt;
}

ArmingSchedule newScheduleForSlot(int slot)
{
    ArmingSchedule schedule;
    schedule.idx = slot;
    schedule.enabled = true;
    // Bit 0 is Monday, so 31 (1+2+4+8+16) sets Monday to Friday.
    schedule.daysMask = 31;
    schedule.partitionsMask = 1;
    schedule.armMinute = 18 * 60;
    return schedule;
}

QList<ArmingSchedule> withStoredSchedule(const QList<ArmingSchedule>& schedules,
                                         const ArmingSchedule& stored)
{
    // Removing the slot first makes a write replace even several entries of it with one.
    QList<ArmingSchedule> merged = withoutSlot(schedules, stored.idx);
    merged.append(stored);
    std::stable_sort(
        merged.begin(), merged.end(),
        [](const ArmingSchedule& a, const ArmingSchedule& b) { return a.idx < b.idx; });
    return merged;
}

QList<ArmingSchedule> withoutSlot(const QList<ArmingSchedule>& schedules, qint64 slot)
{
    QList<ArmingSchedule> kept;
    for (const ArmingSchedule& schedule : schedules) {
        if (schedule.idx != slot)
            kept.append(schedule);
    }
    return kept;
}

} // namespace zt
