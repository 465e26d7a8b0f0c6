#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>

namespace zt {

// The service lock of a device: which of its partitions an engineer's work holds locked.
struct DeviceLockState
{
    int mask = 0;
    bool locked = false;
    // Ascending.
    QList<int> lockedPartitions;
    // Whether the device itself reported the state, rather than the service's own record.
    bool fromDevice = false;

    // The map under the answer's "data"; the unlocked state when there is none. Partitions
    // may come as numbers (truncated) or texts holding integers, anything else is skipped; the
    // device counts as locked when "locked" is true, the mask is not 0 or a partition is locked.
    static DeviceLockState fromJson(const QJsonValue& data);

    ZT_VALUE(DeviceLockState, mask, locked, lockedPartitions, fromDevice);
};

} // namespace zt
