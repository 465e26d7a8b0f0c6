#pragma once

#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceLockState.h"
#include "base/Failure.h"

#include <QtCore/QFuture>

#include <optional>

namespace zt {

// A lock change for a partition the device cannot have; nothing was sent.
class DeviceLockGroupFailure : public Failure
{
public:
    explicit DeviceLockGroupFailure(int group);

    int group() const { return m_group; }

private:
    int m_group;
};

// The partitions a service lock can name.
constexpr int kFirstLockGroup = 1;
constexpr int kLastLockGroup = 24;

// GET "noda/<id>/service-lock" on the main client, checked with checkDeviceResponse; the
// answer's "data" map read as a DeviceLockState, or no lock when "data" is not a map.
QFuture<DeviceLockState> fetchDeviceLockState(const DeviceApiClients& clients,
                                              const QString& deviceId);

// POST "noda/<id>/service-lock" with the body {"lock": <bool>[, "group": <n>]} on the main
// client, checked with checkDeviceResponse. A group outside 1..24 fails with DeviceLockGroupFailure
// before anything is sent.
QFuture<void> postDeviceLock(const DeviceApiClients& clients, const QString& deviceId,
                             std::optional<int> group, bool lock);

} // namespace zt
