#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace zt::dev {

class DevServer;

// The commands of the demo devices: POST "noda/<id>/<command>" on the service for the maker's
// own line and "api/v1/devices/<id>/<command>" on the command back end for the rest, the
// commands being "time", "fire-reset" and "reboot". Every call is written down; a device set to
// fail answers each with a 500.
class DemoDeviceCommands
{
    Q_DISABLE_COPY_MOVE(DemoDeviceCommands)

public:
    using Gate = DemoAccess::Gate;

    // The command back end's base path on the service host, as the console is built with.
    static inline const QString commandBase = QStringLiteral("/embrix-backend/");
    // The first device of the demo hub: its commands fail, to show what the console does then.
    static inline const QString failingDevice = QStringLiteral("d-11");

    DemoDeviceCommands() = default;

    // The devices of the demo incidents: the hub's two and the pharmacy's noda.
    void addDemoData();
    // Its commands follow at once when the routes are in place.
    void addDevice(const QString& deviceId, bool fails = false);

    // "POST <path>" of every command call, in the order they came.
    const QStringList& calls() const { return m_calls; }

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);
    CannedReply command(const QString& deviceId, const ReceivedRequest& request);

    QStringList m_devices;
    QSet<QString> m_failing;
    QStringList m_calls;
    DevServer* m_server = nullptr;
    QString m_prefix;
    Gate m_gate;
};

} // namespace zt::dev
