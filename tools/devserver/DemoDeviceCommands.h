#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace zt::dev {

class DevServer;

// The commands of the demo devices: POST "noda/<id>/<command>" on the service for the maker's
// own line and "api/v1/devices/<id>/<command>" on the command back end for the rest. The
// commands are "time", "fire-reset", "reboot", "arm", "disarm" and "stay" on both, and "alarm"
// and "factory-reset" on the service only; a factory reset whose body is not exactly
// {"confirm": "WIPE"} is refused with 400. A partition comes as the query "partitionNum" on the
// service, and on the command back end as the body's "partition" (arm) or the query "p" (disarm,
// stay).
//
// Arming runs an exit delay first and then arms; each change of the security state goes to the
// status sink (the objects list and its live messages). Every call is written down with the
// base it came to; a test scripts any answer for a device's command.
class DemoDeviceCommands
{
    Q_DISABLE_COPY_MOVE(DemoDeviceCommands)

public:
    using Gate = DemoAccess::Gate;
    // A device (and, for one partition of it, the partition) took a new security state.
    using StatusSink = std::function<void(const QString& deviceId, std::optional<int> partition,
                                          const QString& status)>;

    // One command call as it came.
    struct Call
    {
        // The base path it came to: the service's or commandBase.
        QString base;
        QByteArray method;
        // After the base: "noda/n-20/arm".
        QString path;
        QString query;
        QByteArray body;

        bool operator==(const Call&) const = default;
    };

    // The command back end's base path on the service host, as the console is built with.
    static inline const QString commandBase = QStringLiteral("/embrix-backend/");
    // The first device of the demo hub: its commands fail, to show what the console does then.
    static inline const QString failingDevice = QStringLiteral("d-11");
    // The demo bank's hub: it refuses to arm with 409, naming the zones that are not ready.
    static inline const QString notReadyDevice = QStringLiteral("h-10");
    // The hub's door sensor arms, but not its second partition: that one's 409 names the
    // groups that stayed disarmed.
    static inline const QString partlyReadyDevice = QStringLiteral("d-12");
    static constexpr int notReadyPartition = 2;
    // The exit delay of the demo devices before they are armed.
    static constexpr int demoExitDelayMs = 5000;

    DemoDeviceCommands() = default;

    // The devices of the demo incidents and objects: the hub's two, the pharmacy's noda, the
    // bank's and the warehouse's hubs.
    void addDemoData();
    // Its commands follow at once when the routes are in place.
    void addDevice(const QString& deviceId, bool fails = false);

    // "POST <path>" of every command call, in the order they came.
    const QStringList& calls() const { return m_calls; }
    // Every command call with its base, query and body, in the order they came.
    const QList<Call>& requests() const { return m_requests; }

    // From now on that command of the device (an empty command: each of its commands) gets this
    // answer, until cleared: a refusal, a dropped connection, a slow answer.
    void script(const QString& deviceId, const QString& command, CannedReply reply);
    void clearScripts() { m_scripts.clear(); }

    void setStatusSink(StatusSink sink) { m_statusSink = std::move(sink); }
    void setExitDelayMs(int ms) { m_exitDelayMs = ms; }

    // The 409 body of a device that is not ready to arm: zones with generic and own names.
    static QJsonObject notReadyBody();
    // The 409 body of a partition that did not arm: the groups, by name or number alone.
    static QJsonObject notReadyPartitionBody();

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);
    CannedReply command(const QString& deviceId, const QString& word, const QString& base,
                        const ReceivedRequest& request);
    void changeState(const QString& deviceId, const QString& word, std::optional<int> partition);

    QStringList m_devices;
    QSet<QString> m_failing;
    QStringList m_calls;
    QList<Call> m_requests;
    // By device, then by command word ("" for all of its commands).
    QHash<QString, QHash<QString, CannedReply>> m_scripts;
    // By device and partition: a later command cancels an exit delay still running.
    QHash<QString, int> m_generation;
    StatusSink m_statusSink;
    int m_exitDelayMs = demoExitDelayMs;
    // The context of the exit delays: they end with this object.
    QObject m_timers;
    DevServer* m_server = nullptr;
    QString m_prefix;
    Gate m_gate;
};

} // namespace zt::dev
