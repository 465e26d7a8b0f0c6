#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QJsonArray>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// What the demo devices list about themselves: their users, partitions and zones, read on the
// service for the pharmacy's noda ("noda/<id>/users", ".../partitions/runtime", ...) and on
// the command back end for the hubs' devices ("api/v1/devices/<id>/users", ".../partitions",
// ...), and the devices of a hub ("api/v1/devices/hub" with "hubId"). The lists come in the
// envelopes the real back ends use, a different one per list, so that the console's readers
// meet each: a bare list, "data", "items", and a page's "content" under "data".
class DemoDeviceLists
{
public:
    // The command back end's base path on the service host, as the console is built with.
    static inline const QString commandBase = QStringLiteral("/embrix-backend/");

    void install(DevServer& server, const DemoAccess& access);

    // The devices of a demo hub, under the keys the command back end uses ("deviceId", "title",
    // "hubNumber", "status"); none for another hub.
    static QJsonArray hubDevices(const QString& hubId);

private:
    void installDevice(const QString& base, const QString& middle, const QString& deviceId,
                       bool noda);

    DevServer* m_server = nullptr;
    DemoAccess::Gate m_gate;
};

} // namespace zt::dev
