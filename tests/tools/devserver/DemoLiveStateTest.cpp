/*
 * Talks to DemoLiveState as a console would, through clients on the alerts channel. A client's
 * requests are answered from the demo data, and the update calls made on m_live reach the streams
 * that subscribed to the device. Absence is shown by order instead of by waiting: a PING sent
 * after the requests, or a text pushed after the changes, arrives last, so whatever is missing
 * before it was not sent. The live state is built on the bed's channel and must therefore come
 * after the bed and go before it.
 */
#include "devserver/DemoLiveState.h"
#include "AlertsTestBed.h"
#include "app/state/ProviderScope.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

namespace {

// A device of company c-100 for which the demo data holds 5 zones and 2 partitions.
const QString kLiveDevice = QStringLiteral("n-20");

// A device request as the console words it.
QJsonObject liveDeviceRequest(const QString& type, const QString& deviceId = kLiveDevice)
{
    // The request id is derived from the device, "req-n-20" for n-20, so a test can tell that an
    // answer repeats the id it was asked with.
    return {{QStringLiteral("type"), type},
            {QStringLiteral("deviceId"), deviceId},
            {QStringLiteral("requestId"), QStringLiteral("req-") + deviceId}};
}

} // namespace

class DemoLiveStateTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    // Declared after m_bed, so that even without cleanup() it would be destroyed first.
    std::unique_ptr<DemoLiveState> m_live;

    // The channel belongs to the bed, so the reference must not be kept beyond it.
    AlertsChannel& channel() { return m_bed->demo().alerts(); }

    // Sends the requests and waits until the client has every answer to them: the channel
    // answers in order, and the PONG after them comes last.
    static bool sendAndWait(AlertsClient& client, const QStringList& types)
    {
        // Counted beforehand, because a client that has pinged earlier already holds a PONG, and
        // that one must not end the wait.
        const qsizetype pongs = client.messages.count(QStringLiteral("PONG"));
        for (const QString& type : types)
            client.sendJson(liveDeviceRequest(type));
        client.socket.sendTextMessage(QStringLiteral("PING"));
        return QTest::qWaitFor(
            [&] { return client.messages.count(QStringLiteral("PONG")) == pongs + 1; });
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        // Without the demo data loaded next, the live state would have no zones or partitions to
        // answer with.
        m_live = std::make_unique<DemoLiveState>(channel());
        m_live->withDemoData();
    }

    void cleanup()
    {
        // The live state goes first, while the channel it was built on still exists.
        m_live.reset();
        m_bed.reset();
    }

    void objectsSubscriptionIsConfirmed()
    {
        AlertsClient client;
        QVERIFY(m_bed->open(client, kOperator, QStringLiteral("c-100")));
        client.sendJson({{QStringLiteral("type"), QStringLiteral("SUBSCRIBE_OBJECTS_CHANGED")}});
        // Compares the whole list of raw texts, so the confirmation must be the only message and
        // match to the letter.
        QTRY_COMPARE(client.messages, QStringList{"{\"type\":\"OBJECTS_CHANGED_SUBSCRIBED\"}"});
    }

    // The console's own readers take the answers: every zone and partition lands with its
    // configuration and runtime, and the device with its status.
    void snapshotAnswersAreReadByTheConsole()
    {
        AlertsClient client;
        QVERIFY(m_bed->open(client, kOperator, QStringLiteral("c-100")));
        for (const char* type :
             {"SUBSCRIBE_NODA_DEVICE", "GET_DEVICE_STATE", "GET_ZONES", "GET_PARTITIONS"})
            client.sendJson(liveDeviceRequest(QLatin1String(type)));
        // Four requests bring three answers: subscribing and asking for the state together yield a
        // single NODA_DEVICE_STATE.
        QTRY_COMPARE(client.types(), (QStringList{"NODA_DEVICE_STATE", "NODA_ZONES_STATE",
                                                  "NODA_PARTITIONS_STATE"}));

        zt::ProviderScope scope;
        auto& notifier = scope.notifier(zt::deviceLiveStatesProvider);
        // Each message goes to the notifier method for its type. The types were compared above, so
        // the last branch meets only the partitions.
        for (const QString& text : client.messages) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            QCOMPARE(message[u"requestId"].toString(), u"req-n-20");
            QCOMPARE(message[u"deviceId"].toString(), kLiveDevice);
            const QString type = message[u"type"].toString();
            if (type == u"NODA_DEVICE_STATE")
                notifier.onDeviceStatusReport(zt::DeviceStatusReport::read(message));
            else if (type == u"NODA_ZONES_STATE")
                notifier.onZonesStateMessage(message);
            else
                notifier.onPartitionsStateMessage(message);
        }
        const zt::DeviceLiveStates& state = scope.read(zt::deviceLiveStatesProvider);
        // One zones answer fills two maps, both keyed by device id: the configuration with number,
        // name and type, and the runtime with the current state.
        const QList<QJsonObject> zones = state.zoneConfig.value(kLiveDevice);
        QCOMPARE(zones.size(), 5);
        QCOMPARE(zones.first()[u"zoneNum"].toInt(), 1);
        QCOMPARE(zones.first()[u"name"].toString(), u"Входная дверь");
        QCOMPARE(zones.first()[u"type"].toString(), u"DOOR");
        QCOMPARE(state.zoneRuntime.value(kLiveDevice).size(), 5);
        // Compared as a QJsonValue, because toInt() would give 0 for a missing state as well.
        QCOMPARE(state.zoneRuntime.value(kLiveDevice).first()[u"state"], QJsonValue(0));
        QCOMPARE(state.partitionConfig.value(kLiveDevice).size(), 2);
        QCOMPARE(state.partitionConfig.value(kLiveDevice).last()[u"name"].toString(), u"Склад");
        QCOMPARE(state.partitionRuntime.value(kLiveDevice).last()[u"armed"].toBool(), true);
        QCOMPARE(state.deviceState.value(kLiveDevice)[u"status"].toString(), u"online");
        QCOMPARE(state.deviceState.value(kLiveDevice)[u"battery"].toInt(), 87);
    }

    void requestsForAnotherCompanysDeviceGoUnanswered_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<QString>("deviceId");
        // The first row asks for a device that exists but belongs to c-100, the second for one
        // that nobody has. Both are met with the same silence.
        QTest::newRow("device of another company")
            << AlertsTestBed::secondCompanyOperator << "c-200" << kLiveDevice;
        QTest::newRow("unknown device") << kOperator << "c-100"
                                        << "n-99";
    }

    void requestsForAnotherCompanysDeviceGoUnanswered()
    {
        QFETCH(QString, login);
        QFETCH(QString, companyId);
        QFETCH(QString, deviceId);
        AlertsClient client;
        // The stream number is kept to ask afterwards whether this very stream was subscribed.
        const int stream = m_bed->open(client, login, companyId);
        QVERIFY(stream);
        for (const char* type :
             {"SUBSCRIBE_NODA_DEVICE", "GET_DEVICE_STATE", "GET_ZONES", "GET_PARTITIONS"})
            client.sendJson(liveDeviceRequest(QLatin1String(type), deviceId));
        client.socket.sendTextMessage(QStringLiteral("PING"));
        // The answers would have come before the PONG.
        QTRY_COMPARE(client.messages, QStringList{"PONG"});
        // Silence alone is not enough: a subscription taken without an answer would still deliver
        // later changes to the wrong company.
        QVERIFY(!m_live->isSubscribed(stream, deviceId));
    }

    void changesReachOnlySubscribedStreams_data()
    {
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("hearsChanges");
        QTest::newRow("subscribed") << QStringList{"SUBSCRIBE_NODA_DEVICE"} << true;
        QTest::newRow("unsubscribed again")
            << QStringList{"SUBSCRIBE_NODA_DEVICE", "UNSUBSCRIBE_NODA_DEVICE"} << false;
        // Reading the zones once must not count as subscribing to them.
        QTest::newRow("asked for a snapshot only") << QStringList{"GET_ZONES"} << false;
    }

    void changesReachOnlySubscribedStreams()
    {
        QFETCH(QStringList, requests);
        QFETCH(bool, hearsChanges);
        AlertsClient client;
        QVERIFY(m_bed->open(client, kOperator, QStringLiteral("c-100")));
        QVERIFY(sendAndWait(client, requests));
        // The rows get different numbers of answers, so the count marks where the changes begin;
        // mid(answered) then drops everything before them.
        const qsizetype answered = client.messages.size();

        // The updates name only the keys that change. The rest of each entry has to survive, which
        // the battery and status checks below rely on.
        m_live->updateZone(kLiveDevice, 2,
                           {{QStringLiteral("state"), 1}, {QStringLiteral("alarm"), true}});
        m_live->updatePartition(
            kLiveDevice, 1,
            {{QStringLiteral("state"), QStringLiteral("armed")}, {QStringLiteral("armed"), true}});
        m_live->updateDeviceState(kLiveDevice, {{QStringLiteral("battery"), 50}});
        // Pushed after the updates, so once it arrives, any change meant for this client has
        // arrived too. Without it the rows that expect nothing could not tell silence from delay.
        channel().push(QStringLiteral("after"));
        QTRY_COMPARE(client.messages.last(), u"after");
        const QStringList heard = client.types().mid(answered);
        if (!hearsChanges) {
            QCOMPARE(heard, QStringList{"after"});
            return;
        }
        QCOMPARE(heard, (QStringList{"NODA_ZONE_STATE_UPDATED", "NODA_PARTITION_STATE_UPDATED",
                                     "NODA_DEVICE_STATUS", "after"}));
        // Each change carries the whole entry as it now stands, keys it did not touch included.
        const QJsonObject zone =
            client.messagesOfType(QStringLiteral("NODA_ZONE_STATE_UPDATED")).first();
        // Zone and partition changes carry a list in "payload", even for one entry, whereas the
        // device status carries the object itself.
        const QJsonObject zoneEntry = zone[u"payload"][0].toObject();
        QCOMPARE(zoneEntry[u"deviceId"].toString(), kLiveDevice);
        QCOMPARE(zoneEntry[u"zoneId"].toInt(), 2);
        QCOMPARE(zoneEntry[u"runtime"][u"state"], QJsonValue(1));
        // The update did not mention the battery; 88 is the demo value of zone 2.
        QCOMPARE(zoneEntry[u"runtime"][u"battery"].toInt(), 88);
        const QJsonObject partition =
            client.messagesOfType(QStringLiteral("NODA_PARTITION_STATE_UPDATED")).first();
        QCOMPARE(partition[u"payload"][0][u"partitionId"].toInt(), 1);
        QCOMPARE(partition[u"payload"][0][u"runtime"][u"armed"].toBool(), true);
        const QJsonObject status =
            client.messagesOfType(QStringLiteral("NODA_DEVICE_STATUS")).first();
        // The battery went from 87 to 50, while "online" is still the status from the demo data.
        QCOMPARE(status[u"payload"][u"battery"].toInt(), 50);
        QCOMPARE(status[u"payload"][u"status"].toString(), u"online");
        // A later snapshot shows the changes too.
        client.sendJson(liveDeviceRequest(QStringLiteral("GET_ZONES")));
        QTRY_COMPARE(client.messagesOfType(QStringLiteral("NODA_ZONES_STATE")).size(), 1);
        // Zones are listed from number 1, so zone 2 stands at index 1.
        QCOMPARE(client.messagesOfType(QStringLiteral("NODA_ZONES_STATE"))
                     .first()[u"payload"][1][u"runtime"][u"alarm"]
                     .toBool(),
                 true);
    }
};

ZT_TEST_MAIN(DemoLiveStateTest)
#include "DemoLiveStateTest.moc"
