#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "app/platform/AppSupportFolder.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RegisteredObjectsStore.h"
#include "areas/relay/support/TestReceiver.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoRelay.h"
#include "devserver/DemoService.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace forwarding_end_to_end_test {

const QString kReceiverId = QStringLiteral("rx-1");

QString journalEntry(int n)
{
    return QStringLiteral("{\"type\":\"JOURNAL_ENTRY_CREATED\",\"payload\":{\"id\":\"j-%1\","
                          "\"eventCode\":\"ALARM_FIRE\",\"hubId\":\"H1\",\"objectNumber\":\"12\","
                          "\"zone\":%1,\"event\":\"Пожар\"}}")
        .arg(n);
}

// The console's own alerts channel, dispatch and forwarding engine on the service double, with
// one Sur-Gard receiver on loopback that forwards the double's hub H1.
struct Console
{
    // With a receiver port, the receiver is this console's own; without, it comes from the
    // server's configuration of the workstation.
    Console(ServiceDouble& service, const QString& supportFolder,
            std::optional<int> receiverPort = std::nullopt)
    {
        QString receiverId = dev::DemoRelay::demoReceiverId;
        if (receiverPort) {
            ReceiverConfig receiver;
            receiver.id = receiverId = kReceiverId;
            receiver.name = QStringLiteral("Пульт");
            receiver.port = *receiverPort;
            receiver.testEnabled = false;
            ReceiverStore(*service.preferences()).saveReceivers({receiver});
        }
        RegisteredObjectsStore(*service.preferences(), receiverId)
            .save(RegisteredObjects({RegisteredObject{{QStringLiteral("h1")}, "Склад", "12"}}));

        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << consoleAlertsHooksOverride(consoleAlertsDispatch())
                  << appSupportFolderProvider.overrideWithValue(
                         std::make_shared<QString>(supportFolder));
        scope = service.start(overrides);
        service.signIn(*scope, kOperator);
        // The engine starts where the console starts it: with the first journal entry.
        scope->read(alertsSocketProvider).connectAlertsIfAllowed();
    }

    RelayController& engine() { return scope->notifier(relayControllerProvider); }
    const RelayState& relay() { return engine().state(); }

    FakeDesktop desktop;
    std::unique_ptr<ProviderScope> scope;
};

QList<int> zonesOf(const QList<TestReceiver::Frame>& frames)
{
    QList<int> zones;
    // "…E11001005<DC4>": the zone is the three digits before the terminator.
    for (const TestReceiver::Frame& frame : frames)
        zones.append(frame.bytes.mid(frame.bytes.size() - 4, 3).toInt());
    return zones;
}

} // namespace forwarding_end_to_end_test

using namespace forwarding_end_to_end_test;

class ForwardingEndToEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void journalEntriesFromTheAlertsChannelReachTheReceiverInOrderOnceEach()
    {
        ServiceDouble service;
        QTemporaryDir support;
        TestReceiver receiver(TestReceiver::Framing::surgard);
        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        dev::AlertsChannel& channel = service.service().alerts();
        {
            Console console(service, support.path(), receiver.port());
            QTRY_COMPARE(channel.openCount(), 1);
            for (int n = 1; n <= 5; ++n)
                channel.push(journalEntry(n));
            QVERIFY(receiver.waitForFrames(5));
            QCOMPARE(zonesOf(receiver.frames()), QList<int>({1, 2, 3, 4, 5}));

            // One feed line per entry, newest first, each queued to the receiver and marked
            // delivered once it was acknowledged.
            QTRY_VERIFY(console.relay().feed.size() == 5 &&
                        console.relay().feed.first().routings.first().deliveredAt.has_value());
            const RelayFeedEntry& newest = console.relay().feed.first();
            QCOMPARE(newest.routings.size(), 1);
            QCOMPARE(newest.routings.first().receiverId, kReceiverId);
            QVERIFY(newest.routings.first().event.has_value());
            QCOMPARE(newest.routings.first().event->id, QStringLiteral("j-5"));

            // The receiver goes quiet: what arrives now stays queued when the console quits.
            receiver.reply = nullptr;
            channel.push(journalEntry(6));
            channel.push(journalEntry(7));
            QVERIFY(receiver.waitForFrames(6));
        }
        QCOMPARE(receiver.frames().size(), 6);

        // The next start of the console delivers what was still queued, oldest first, and
        // nothing that was already acknowledged.
        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        // A frame pushed after the upgrade request but before its stream opened would reach
        // nobody: wait for the stream itself.
        QSignalSpy reopened(&channel, &dev::AlertsChannel::opened);
        Console again(service, support.path(), receiver.port());
        QTRY_COMPARE(reopened.size(), 1);
        QCOMPARE(channel.handshakes().size(), 2);
        // The engine starts with the first journal entry of this run.
        channel.push(journalEntry(8));
        QVERIFY(receiver.waitForFrames(9));
        QCOMPARE(zonesOf(receiver.frames()).mid(6), QList<int>({6, 7, 8}));
        QTest::qWait(50);
        QCOMPARE(receiver.frames().size(), 9);
    }

    void aManagedWorkstationForwardsToTheServersReceiverAndUploadsTheReports()
    {
        ServiceDouble service;
        QTemporaryDir support;
        TestReceiver receiver(TestReceiver::Framing::surgard);
        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        dev::DemoRelay& relay = service.service().relay();
        relay.setNewWorkstation(dev::DemoRelay::demoWorkstation(receiver.port()));
        dev::AlertsChannel& channel = service.service().alerts();
        Console console(service, support.path());
        QTRY_COMPARE(channel.openCount(), 1);

        // The first entry brings the engine up; it registers the workstation and takes the
        // server's receiver.
        channel.push(journalEntry(1));
        QTRY_VERIFY(console.engine().hasRunningChannel(dev::DemoRelay::demoReceiverId));
        QCOMPARE(relay.registrations().size(), 1);
        QVERIFY(console.relay().managedByServer);
        channel.push(journalEntry(2));
        channel.push(journalEntry(3));
        // The first one may have found the receiver already running, or not; once each either way.
        QTRY_VERIFY(zonesOf(receiver.frames()).size() >= 2 &&
                    zonesOf(receiver.frames()).mid(receiver.frames().size() - 2) ==
                        QList<int>({2, 3}));
        QVERIFY(receiver.frames().size() <= 3);

        // A minute later the reports of both are on the server, and the heartbeat with them.
        QTRY_VERIFY(console.relay().feed.size() >= 2 &&
                    console.relay().feed.first().routings.first().deliveredAt.has_value());
        console.desktop.time->advanceMs(60'000);
        QTRY_VERIFY(!relay.deliveries().isEmpty());
        const QByteArray uploaded = QJsonDocument(relay.deliveries().first()).toJson();
        QVERIFY(uploaded.contains("\"j-2\""));
        QVERIFY(uploaded.contains("\"j-3\""));
        QTRY_VERIFY(!relay.heartbeats().isEmpty());
        // Uploaded reports leave the report folder.
        QTRY_VERIFY(QDir(spool::reportFolder(support.path(), dev::DemoRelay::demoReceiverId))
                        .entryList({QStringLiteral("*.json")}, QDir::Files)
                        .isEmpty());
    }
};

ZT_TEST_MAIN(ForwardingEndToEndTest)
#include "ForwardingEndToEndTest.moc"
