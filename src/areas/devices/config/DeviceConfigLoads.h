#pragma once

#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/config/DeviceConfigMode.h"
#include "base/ValueType.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The device whose configuration the screen shows, and how its requests go.
struct DeviceConfigSource
{
    QString deviceId;
    // "noda/<id>" on the main client; unset for a hub's device on the command back end.
    bool noda = true;
    // A virtual object stands for one partition of its device: its zones are that partition's
    // and come without runtime state.
    bool virtualObject = false;
    std::optional<int> partition;

    ZT_VALUE(DeviceConfigSource, deviceId, noda, virtualObject, partition);
};

// The records of one mode: zones and groups are their configuration merged with their runtime
// state, fetched at the same time (a failed runtime counts as none, a failed configuration
// fails the load); users are the device's user list. With reread the device is asked for its
// configuration again (users: ".../users/refresh"); a virtual object's zones are read the same
// way either way. The history is the device's event history (fetchDeviceEventHistory) either
// way. An empty device id gives an empty list without a request.
QFuture<QList<QJsonObject>> loadDeviceConfigRecords(const DeviceApiClients& clients,
                                                    const DeviceConfigSource& source,
                                                    DeviceConfigMode mode, bool reread);

// GET ".../partition-names": group number -> name (parsePartitionNames). Fails as the lists do
// (500 and more, transport); the screen keeps its old names then.
QFuture<QMap<int, QString>> fetchPartitionNames(const DeviceApiClients& clients,
                                                const QString& deviceId, bool noda);

} // namespace zt
