#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>

namespace zt::dev {

class DemoObjectEvents;
class DevServer;

// The command logs that the object card's "Events" tab pages through: several hundred rows
// over ten days, newest first, for the pharmacy's device "n-20" (GET "noda/n-20/commands/logs")
// and its store room, partition 1 (GET "noda/virtual-objects/n-20/partition/1/commands/logs"),
// and for the warehouse hub "h-30", whose rows "journal/filter" answers by "hubIds"
// (lendHubRows). Some rows have no "createDate", some a place; their texts run across fires,
// alarms, arming, disarming, closings, video, automation and plain service events, some in
// English, some with the words of several colour rules at once ("Fire alarm", "Disarmed"). A page
// takes "page", "size", "from", "to" (ISO, both inclusive; a dated filter leaves the dateless rows
// out) and "typeId" (the journal's type ids), and answers {"data", "hasNext", "totalPage"}.
class DemoDeviceLogs
{
    Q_DISABLE_COPY_MOVE(DemoDeviceLogs)

public:
    using Gate = DemoAccess::Gate;

    DemoDeviceLogs() = default;

    void addDemoData();
    // count rows of the device, the newest a few minutes before now, about an hour apart; every
    // ninth without a date, every fifth with a place.
    static QJsonArray demoRows(const QString& prefix, const QDateTime& now, int count);

    void setDeviceRows(const QString& deviceId, QJsonArray rows);
    void setPartitionRows(const QString& deviceId, int partition, QJsonArray rows);
    const QJsonArray& hubRows() const { return m_hubRows; }
    // The hub's rows for "journal/filter" with "hubIds" (DemoJournal asks DemoObjectEvents).
    void lendHubRows(DemoObjectEvents& events) const;

    void install(DevServer& server, const DemoAccess& access);

    // The next live event of the device, stamped now, as "DEVICE_EVENT_CREATED" carries it:
    // every fourth repeats the id of the device's newest row, which stands on page 0.
    QJsonObject nextLiveEvent(const QString& deviceId, const QDateTime& now);

    // The page of rows the request's query asks for.
    static CannedReply pageOf(const QJsonArray& rows, const ReceivedRequest& request);

private:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    void installDevice(const QString& deviceId);
    void installPartition(const QString& deviceId, int partition);

    QHash<QString, QJsonArray> m_deviceRows;
    QHash<QString, QHash<int, QJsonArray>> m_partitionRows;
    QJsonArray m_hubRows;
    int m_liveCount = 0;
    DevServer* m_server = nullptr;
    QString m_prefix;
    Gate m_gate;
};

} // namespace zt::dev
