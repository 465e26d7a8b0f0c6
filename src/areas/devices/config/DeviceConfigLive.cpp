#include "areas/devices/config/DeviceConfigLive.h"

#include "areas/devices/config/DeviceRecordMerge.h"

namespace zt {

QList<QJsonObject> liveConfigRecords(const DeviceLiveStates& live, const QString& deviceId,
                                     DeviceConfigMode mode)
{
    switch (mode) {
    case DeviceConfigMode::zones: {
        const QList<QJsonObject> runtime = live.zoneRuntime.value(deviceId);
        const auto config = live.zoneConfig.constFind(deviceId);
        if (config == live.zoneConfig.constEnd() || config->isEmpty())
            return runtime;
        return mergeZonesRuntime(*config, runtime);
    }
    case DeviceConfigMode::partitions: {
        const QList<QJsonObject> runtime = live.partitionRuntime.value(deviceId);
        const auto config = live.partitionConfig.constFind(deviceId);
        if (config == live.partitionConfig.constEnd() || config->isEmpty())
            return runtime;
        return mergePartitionsRuntime(*config, runtime);
    }
    case DeviceConfigMode::users:
        break;
    }
    return {};
}

} // namespace zt
