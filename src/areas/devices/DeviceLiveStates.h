#pragma once

#include "base/ValueType.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

// Per device id: its numbered entries (zones or partitions), ascending by number. A hash, whose
// copy for a new value moves its entries in blocks, where a map allocates each device's node.
using NumberedEntries = QHash<QString, QList<QJsonObject>>;

// What the alerts channel has told about the subscribed devices. Maps are implicitly shared, so
// a new value that touches one map leaves the others shared with the previous value.
struct DeviceLiveStates
{
    NumberedEntries zoneConfig;
    NumberedEntries zoneRuntime;
    NumberedEntries partitionConfig;
    NumberedEntries partitionRuntime;
    // The merged live state of each device, in a hash for the same reason.
    QHash<QString, QJsonObject> deviceState;
    // Newest first, at most maxEventsPerDevice per device.
    QMap<QString, QList<QJsonObject>> deviceEvents;
    // One more than the previous value's: watchers compare it instead of the maps. Listed
    // first, so that a new value is told from the one before without comparing the maps.
    qint64 revision = 0;

    static constexpr int maxEventsPerDevice = 200;

    ZT_VALUE(DeviceLiveStates, revision, zoneConfig, zoneRuntime, partitionConfig, partitionRuntime,
             deviceState, deviceEvents);
};

} // namespace zt
