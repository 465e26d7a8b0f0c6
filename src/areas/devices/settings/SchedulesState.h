#pragma once

#include "areas/devices/settings/ArmingSchedule.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What a copy of the schedules state replaces; a field left unset keeps its value. Each clear
// flag wins over a new text given for the same field.
struct SchedulesStateChanges
{
    std::optional<bool> loading = std::nullopt;
    std::optional<bool> refreshing = std::nullopt;
    std::optional<bool> saving = std::nullopt;
    std::optional<QString> loadError = std::nullopt;
    std::optional<QString> message = std::nullopt;
    std::optional<QList<ArmingSchedule>> schedules = std::nullopt;
    std::optional<QMap<int, QString>> partitionNames = std::nullopt;
    bool clearLoadError = false;
    bool clearMessage = false;
};

// One device's arming scenarios as its panel shows them.
struct SchedulesState
{
    QString deviceId;
    bool loading = true;
    // The service reads the schedule from the device again.
    bool refreshing = false;
    // A save or a delete runs: the list and the editor take no input meanwhile.
    bool saving = false;
    // Why the last read failed; the panel offers a retry instead of the list while it is set.
    std::optional<QString> loadError;
    // The outcome of the last action, shown once as a toast and then cleared.
    std::optional<QString> message;
    // Ascending by slot.
    QList<ArmingSchedule> schedules;
    // Partition number to name, for the labels; empty until they have loaded, or when they
    // could not be.
    QMap<int, QString> partitionNames;

    // The device never changes.
    SchedulesState copyWith(const SchedulesStateChanges& changes) const;

    ZT_VALUE(SchedulesState, deviceId, loading, refreshing, saving, loadError, message, schedules,
             partitionNames);
};

} // namespace zt
