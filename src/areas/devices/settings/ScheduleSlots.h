#pragma once

#include "areas/devices/settings/ArmingSchedule.h"

#include <QtCore/QList>

#include <optional>

namespace zt {

// A device holds this many scenarios, in the slots 0 to 31.
inline constexpr int kScheduleSlots = 32;

// The lowest slot no scenario holds; none when all 32 are used.
std::optional<int> firstFreeScheduleSlot(const QList<ArmingSchedule>& schedules);

// A new scenario in the slot: enabled, Monday to Friday, partition 1, arming at 18:00, never
// disarming, without a name or a date.
ArmingSchedule newScheduleForSlot(int slot);

// The list after a write stored the scenario: every scenario of another slot and the stored
// one, ascending by slot.
QList<ArmingSchedule> withStoredSchedule(const QList<ArmingSchedule>& schedules,
                                         const ArmingSchedule& stored);

// The list without any scenario in the slot.
QList<ArmingSchedule> withoutSlot(const QList<ArmingSchedule>& schedules, qint64 slot);

} // namespace zt
