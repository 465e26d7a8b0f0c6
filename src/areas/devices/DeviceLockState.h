#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// The service lock of a device: while it is on, the device refuses to arm; disarming, fire and
// 24-hour zones keep working. A lock may cover the whole device or some of its partitions.
struct DeviceLockState
{
    int mask = 0;
    bool locked = false;
    // Ascending, each number once.
    QList<int> lockedPartitions;
    // False when the service answered from its own copy because the device did not confirm.
    bool fromDevice = false;

    // The "data" map of the lock answer. Partition numbers come as numbers (fractions cut) or
    // as texts holding integers; anything else, and any number beyond an int, is skipped. The
    // lock counts as on when "locked" is true, or the mask or the partition list says so.
    static DeviceLockState fromJson(const QJsonObject& json);
    // What an answer without a lock map means: no lock, not confirmed by the device.
    static DeviceLockState unlocked() { return {}; }

    ZT_VALUE(DeviceLockState, mask, locked, lockedPartitions, fromDevice);
};

} // namespace zt
