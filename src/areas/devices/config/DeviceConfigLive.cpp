/*
 * Reads a device's live records out of DeviceLiveStates without changing it. Zones and partitions
 * take the same path through their own pair of maps, where the configuration decides whether a
 * merge takes place. A zone list can then be narrowed to one partition.
 */
#include "areas/devices/config/DeviceConfigLive.h"

#include "areas/devices/config/DeviceRecordMerge.h"
#include "areas/devices/config/DeviceRecordReaders.h"

namespace zt {

QList<QJsonObject> liveConfigRecords(const DeviceLiveStates& live, const QString& deviceId,
                                     DeviceConfigMode mode)
{
    switch (mode) {
    case DeviceConfigMode::zones: {
        // An unknown device gives an empty list here, so a configuration without runtime still
        // goes through the merge.
        const QList<QJsonObject> runtime = live.zoneRuntime.value(deviceId);
        const auto config = live.zoneConfig.constFind(deviceId);
        // The end check has to stand first, as config may not be dereferenced there. An empty
        // configuration counts as none: with two runtime records beside it, those two are
        // returned.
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
    // Named instead of covered by a default, so a compiler that checks switches can point here
    // when a mode is added.
    case DeviceConfigMode::users:
    case DeviceConfigMode::history:
        break;
    }
    return {};
}

QList<QJsonObject> zonesOfPartition(const QList<QJsonObject>& zones, int partition)
{
    using namespace Qt::Literals::StringLiterals;
    // Matches are appended as they are met, which keeps the order of the zones given.
    QList<QJsonObject> own;
    for (const QJsonObject& zone : zones) {
        if (firstIntOf(zone, {"partitionNum"_L1, "partition"_L1}) == partition)
            own.append(zone);
    }
    return own;
}

} // namespace zt
