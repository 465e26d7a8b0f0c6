#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The service lock of the maker's devices: GET "noda/<id>/service-lock" answers under "data"
// the "mask", "locked", "lockedPartitions" and "fromDevice" of the lock; POST with the query
// "lock" (true or false) and, for one partition, "group" (1..24) puts it on or takes it off.
// Without a group the lock covers the whole device, and taking it off clears every partition.
// A device without a lock record is 404; a bad "lock" or "group" is 400.
class DemoDeviceLocks
{
    Q_DISABLE_COPY_MOVE(DemoDeviceLocks)

public:
    struct Lock
    {
        bool wholeDevice = false;
        QSet<int> partitions;
        // False: the device did not confirm and the service answers its own copy.
        bool fromDevice = true;
    };

    DemoDeviceLocks() = default;

    // Every device of the objects list unlocked, except: the first has partitions 1 and 3
    // locked, the second is locked whole, the third answers from the service's copy.
    void addDemoData();
    // Replaces the lock of that device; its routes follow at once when the server is running.
    void setLock(const QString& deviceId, Lock lock);
    const Lock* lock(const QString& deviceId) const;

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);
    CannedReply read(const QString& deviceId, const ReceivedRequest& request) const;
    CannedReply change(const QString& deviceId, const ReceivedRequest& request);

    QHash<QString, Lock> m_locks;
    DevServer* m_server = nullptr;
    DemoAccess::Gate m_gate;
    QString m_prefix;
};

} // namespace zt::dev
