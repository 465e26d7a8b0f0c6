#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <chrono>
#include <functional>

namespace zt::dev {

class DevServer;

// The latest events of the objects behind the demo incidents, newest first, as pages:
// GET "noda/<device>/commands/logs", GET "noda/virtual-objects/<device>/partition/<n>/
// commands/logs", and the hub's events that "journal/filter" answers (DemoJournal) when its
// body names the hub in "hubIds". A page of the "size" asked (in the query, or in the body of
// the journal's call) holds at most that many; without a size the page holds them all.
class DemoObjectEvents
{
    Q_DISABLE_COPY_MOVE(DemoObjectEvents)

public:
    using Gate = DemoAccess::Gate;

    DemoObjectEvents() = default;

    // Three weeks of events, a few a day, for the bank's hub "h-10" (among them the journal
    // entry "j-1" of its panic incident, nineteen days back), the pharmacy's device "n-20" and
    // its store room, partition 2, counted back from now.
    void addDemoData();
    static QJsonArray demoEvents(const QString& prefix, const QDateTime& now);
    // A busy object's history: count events of the same kinds, newest first, one every
    // apart back from a few minutes before now.
    static QJsonArray steadyEvents(const QString& prefix, const QDateTime& now, int count,
                                   std::chrono::seconds apart);

    void setDeviceEvents(const QString& deviceId, QJsonArray events);
    void setPartitionEvents(const QString& deviceId, int partition, QJsonArray events);
    void setHubEvents(const QString& hubId, QJsonArray events);

    void install(DevServer& server, const DemoAccess& access);

    // The page of the events of the hubs in the body's "hubIds" that its "page" and "size" ask.
    CannedReply hubEvents(const QJsonObject& body) const;

private:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    Handler guarded(Handler handler) const;
    void installDevice(const QString& deviceId);
    void installPartition(const QString& deviceId, int partition);

    QHash<QString, QJsonArray> m_deviceEvents;
    QHash<QString, QHash<int, QJsonArray>> m_partitionEvents;
    QHash<QString, QJsonArray> m_hubEvents;
    DevServer* m_server = nullptr;
    QString m_prefix;
    Gate m_gate;
};

} // namespace zt::dev
