/*
 * Runs a ChannelSession over loopback TCP against receivers that take frames or ports that refuse
 * connections, with a fake clock and a temporary spool folder. Events enter the spool queue before
 * the start or through the session's enqueue; they leave as frames, and the receiver's reply, or
 * its silence, decides whether a record is delivered, repeated or set aside. The session's hooks
 * and status signal write the outcome into Rig, where the tests read it. Sockets run in real time
 * but the session's waits run on the fake clock, so a test first waits until the expected timer is
 * pending and then advances the clock. Rig's ports, protocol and setup have to be filled in before
 * make(), which builds the session without starting it.
 */
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/spool/SpoolSequence.h"
#include "areas/relay/support/DedupReceiver.h"
#include "areas/relay/support/TestReceiver.h"
#include "areas/relay/transport/RelayTransport.h"
#include "areas/relay/transport/TcpTransport.h"
#include "l10n/AppTexts.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/RefusingPort.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <optional>

using namespace zt;
using namespace zt::testing;
using namespace std::chrono_literals;

namespace channelsessiontest {

struct LogLine
{
    QString text;
    bool error = false;
};

// What onDelivered reported for one event. The attempts include the one that succeeded, so a
// first-time success is 1. The time is empty when the session does not wait for acknowledgements.
struct Delivery
{
    QString id;
    int attempts = 0;
    std::optional<QDateTime> at;
};

// The number goes into both the id and the zone, so a test can tell from the frame which event it
// carries: alarm(2) ends in partition 01 and zone 002. Everything else is fixed, the creation time
// included, so calling it again with the same number gives an equal event to compare with.
CmsEvent alarm(int n)
{
    CmsEvent e;
    e.id = QStringLiteral("entry-%1").arg(n);
    e.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    e.objectNumber = QStringLiteral("1234");
    e.code = 130;
    e.partition = 1;
    e.zone = n;
    e.sourceCode = QStringLiteral("ALARM_INTRUSION");
    return e;
}

// One object's alarm again and again, each a journal entry of its own: only the id differs,
// and the frame carries no id. A receiver tells them apart by their sequence numbers alone.
CmsEvent sameAlarmAgain(int n)
{
    CmsEvent e = alarm(1);
    e.id = QStringLiteral("again-%1").arg(n);
    return e;
}

// Zone 0 keeps its frame apart from the alarms, which the tests number from 1. In SIA DC-09 it
// goes out with the token NULL instead of ADM-CID, which lets a receiver's reply function single
// it out.
CmsEvent linkTest()
{
    CmsEvent e = alarm(0);
    e.id = QStringLiteral("test-1");
    e.code = 602;
    e.sourceCode = QStringLiteral("PERIODIC_TEST");
    e.linkTest = true;
    return e;
}

// One session over a temporary spool, with everything it tells its owner recorded.
struct Rig
{
    // Members are destroyed in reverse order, so the folder outlives the queue and the session
    // that work in it.
    QTemporaryDir dir;
    // Queue, codec, transports and session are all given this one clock, so a single advance moves
    // them together. It has to stay declared before the queue and the session.
    FakeTime time;
    std::shared_ptr<EventSpoolQueue> queue;
    ChannelSessionSetup setup;
    QString protocol = QStringLiteral("surgard");
    // In order of preference: the first is the primary address and the next one the backup.
    QList<int> ports;
    QList<LogLine> log;
    QList<Delivery> delivered;
    QStringList refused;
    // The answer onRefused gives: true lets the session drop the refused record from the queue,
    // false makes it stay at the front. The hook reads it on each call, so it can change while the
    // session runs.
    bool keepsRefused = true;
    // The owner records each delivery before the record's file may go; false: at once.
    bool keepsRecordFiles = false;
    // Filled only while keepsRecordFiles is set; the test then calls these itself to play the
    // owner confirming a delivery.
    QList<std::function<void()>> recordRemovals;
    QList<ChannelStatus> statuses;
    // Declared last so that it is destroyed first: its hooks capture the Rig and write into the
    // lists above.
    std::unique_ptr<ChannelSession> session;

    Rig()
    {
        queue = std::make_shared<EventSpoolQueue>(dir.filePath(QStringLiteral("q")), time);
        queue->prepare();
        setup.name = QStringLiteral("Пульт");
    }

    // Reads ports, protocol and setup as they are now, so later changes to ports or protocol have
    // no effect until the next call. A session left from an earlier call is destroyed when the new
    // one takes its place, while the recorded lists carry on across both.
    ChannelSession& make()
    {
        QList<ChannelSession::TransportFactory> factories;
        // One factory per port, in list order. The port is captured by value because the loop
        // variable is gone by the time the session calls the factory.
        for (int port : ports)
            factories.append([this, port] {
                return std::make_unique<TcpTransport>(QStringLiteral("127.0.0.1"), port, time);
            });
        ChannelSessionHooks hooks;
        hooks.onDelivered = [this](const CmsEvent& e, int attempts, std::optional<QDateTime> at,
                                   std::function<void()> removeRecord) {
            delivered.append({e.id, attempts, at});
            // The delivery is noted first in both cases; what differs is whether the record's file
            // goes now or when the test says so.
            if (keepsRecordFiles)
                recordRemovals.append(std::move(removeRecord));
            else
                removeRecord();
        };
        hooks.onRefused = [this](const CmsEvent& e, int, const QString&) {
            refused.append(e.id);
            return keepsRefused;
        };
        hooks.onLog = [this](const QString& text, bool error) { log.append({text, error}); };
        FrameSettings settings;
        session = std::make_unique<ChannelSession>(
            setup, hooks, queue, protocolFor(protocol)->createCodec(settings, time), factories,
            time);
        // Connected before the session is handed out, so the status sent by start() is recorded
        // too. With the session as its own context object, the connection ends with it.
        QObject::connect(session.get(), &ChannelSession::statusChanged, session.get(),
                         [this](const ChannelStatus& s) { statuses.append(s); });
        return *session;
    }

    // Compares the whole line, so a text with a changing part has to be searched for in the log
    // directly.
    bool logged(const QString& text) const
    {
        return std::any_of(log.begin(), log.end(),
                           [&](const LogLine& l) { return l.text == text; });
    }
    // Counts over the whole life of the Rig, restarts included, so a test interested in one step
    // compares with the count before it.
    int loggedCount(const QString& text) const
    {
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const LogLine& l) { return l.text == text; }));
    }
    QStringList lines() const
    {
        QStringList out;
        for (const LogLine& line : log)
            out.append(line.text);
        return out;
    }
    // The channel ends, by its stop or torn down without it, and a new one starts over the same
    // spool folder with a new queue and a new codec, as after a restart of the console.
    void restart(bool orderly)
    {
        // A stop is awaited with the event loop running, since the session may need queued steps
        // to finish it. Without a stop the session is simply destroyed in whatever state it is in.
        if (orderly) {
            const QFuture<void> stopped = session->stop();
            QVERIFY(until([&] { return stopped.isFinished(); }));
        }
        // The old session goes before the new queue reads the folder, so the two do not work on
        // the same files at once. What the new queue knows comes from those files alone.
        session.reset();
        queue = std::make_shared<EventSpoolQueue>(dir.filePath(QStringLiteral("q")), time);
        queue->prepare();
        make().start();
    }
    // Lets the loop's queued steps and the sockets run until the condition holds.
    static bool until(const std::function<bool()>& condition)
    {
        // Five seconds of real time, unrelated to the fake clock. It returns as soon as the
        // condition holds, so only a failing check costs the full wait.
        return QTest::qWaitFor(condition, 5000);
    }
    // Has to hold before a test advances the clock: a timer armed after the advance would count
    // from the later time and not fire. The match is exact, so it also checks the length of the
    // wait, as in timerIn(10000) for the acknowledgement.
    bool timerIn(qint64 ms)
    {
        return until([&] { return time.msUntilNextTimer() == ms; });
    }
};

// How a channel ends before it starts again.
void restartRows()
{
    QTest::addColumn<bool>("orderly");
    QTest::newRow("torn down without its stop") << false;
    QTest::newRow("an ordinary stop and start") << true;
}

} // namespace channelsessiontest

using namespace channelsessiontest;

// Each test declares its receiver or refusing port before its Rig, so the session is torn down
// while the other end still exists. Reply functions capture the receiver by reference and rely on
// the same scope.
class ChannelSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. The tests compare log lines and errors word for
    // word, so the language has to be fixed first.
    void init() { setCurrentTexts(AppTextsEn); }

    // Three alarms are in the queue before the start and a link test is due at once, which makes
    // four frames in a known order. The second half checks what ends the idle wait: a new event,
    // and the hourly test.
    void sendsTheTestFirstThenQueuedEventsOldestFirstEachAfterItsAcknowledgement()
    {
        TestReceiver receiver(TestReceiver::Framing::surgard);
        // Acknowledges whatever arrives, so each frame is settled at its first attempt.
        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        Rig rig;
        rig.ports = {receiver.port()};
        rig.setup.testInterval = 60min;
        rig.setup.testEventFactory = [] { return linkTest(); };
        for (int n = 1; n <= 3; ++n)
            QVERIFY(rig.queue->enqueue(alarm(n)));
        rig.make().start();

        QVERIFY(receiver.waitForFrames(4));
        // Four frames written does not yet mean the last one was acknowledged, so the deliveries
        // are awaited separately.
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 3; }));
        // Zones 0 (the test), then 1, 2, 3: the test goes out right after connecting.
        QCOMPARE(receiver.frames()[0].bytes, QByteArray("5000 181234E60201000\x14"));
        // The zone is the last field before the 0x14 terminator, so the digit in front of it is
        // the alarm's number.
        for (int n = 1; n <= 3; ++n)
            QVERIFY(receiver.frames()[n].bytes.endsWith(QByteArray::number(n) + '\x14'));
        QCOMPARE(rig.delivered[0].id, QStringLiteral("entry-1"));
        QCOMPARE(rig.delivered[2].id, QStringLiteral("entry-3"));
        QCOMPARE(rig.delivered[0].attempts, 1);
        // The clock has not been moved yet, so the time of the acknowledgement is exactly the
        // present one.
        QCOMPARE(rig.delivered[0].at, std::optional(rig.time.now()));
        QCOMPARE(rig.queue->count(), 0);
        const ChannelStatus& status = rig.session->status();
        QVERIFY(status.running && status.connected && !status.onBackup);
        QCOMPARE(status.address, std::optional(receiver.label()));
        // The link test is not among the sent events; it is counted by testsPassed instead.
        QCOMPARE(status.sent, 3);
        QCOMPARE(status.testsPassed, 1);
        QCOMPARE(status.queueSize, 0);
        QCOMPARE(rig.lines().mid(0, 2), QStringList({QStringLiteral("Connecting to ") +
                                                         receiver.label() + QStringLiteral("…"),
                                                     QStringLiteral("Channel opened")}));
        // One for the link test and three for the alarms.
        QCOMPARE(rig.loggedCount(QStringLiteral("Acknowledged by the receiver")), 4);
        // Bytes that cannot be printed appear in the log as their hex value in angle brackets.
        QVERIFY(rig.logged(QStringLiteral("→ 5000 181234E60201000<0x14>")));
        QVERIFY(rig.logged(QStringLiteral("← <0x06>")));

        // A new event wakes the idle loop at once.
        QVERIFY(rig.session->enqueue(alarm(4)));
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 4; }));
        // And the next test is due an hour after the last one passed.
        QVERIFY(rig.timerIn(5000));
        // The idle loop wakes after five seconds at the latest, not after an hour, so the timer
        // awaited above is the short one. One jump over the full hour fires it and finds the test
        // due.
        rig.time.advanceMs(60 * 60 * 1000);
        // Five frames have gone out by now, the first test and four alarms, so the sixth is the
        // second test. A Sur-Gard frame carries neither a number nor a time here, hence the equal
        // bytes.
        QVERIFY(receiver.waitForFrames(6));
        QCOMPARE(receiver.frames()[5].bytes, receiver.frames()[0].bytes);
    }

    // With no acknowledgement to wait for, writing the frame is what counts as delivery, and no
    // delivery time is known. Bytes that come back anyway must not be taken for anything but
    // unexpected ones.
    void withoutAcknowledgementsEachWriteDeliversAndRepliesAreStrayBytes()
    {
        TestReceiver receiver(TestReceiver::Framing::surgard);
        // Two bytes for each frame, so the count at the end shows how many replies were taken in.
        receiver.reply = [](const QByteArray&) { return TestReceiver::Answer{"\x06\x06"}; };
        Rig rig;
        rig.ports = {receiver.port()};
        rig.setup.waitForAck = false;
        QVERIFY(rig.queue->enqueue(alarm(1)));
        QVERIFY(rig.queue->enqueue(alarm(2)));
        rig.make().start();

        QVERIFY(Rig::until([&] { return rig.delivered.size() == 2; }));
        QCOMPARE(rig.delivered[0].at, std::nullopt);
        // What came back is counted once the next frame goes out.
        QVERIFY(Rig::until([&] {
            return std::count_if(rig.log.begin(), rig.log.end(),
                                 [](const LogLine& l) {
                                     return l.text.startsWith(QStringLiteral("← "));
                                 }) >= 1 &&
                   rig.lines().join(QString()).count(QStringLiteral("<0x06>")) >= 1;
        }));
        // Real time for the reply to the second frame to arrive before the third goes out;
        // otherwise the count below could come out lower.
        QTest::qWait(50);
        QVERIFY(rig.session->enqueue(alarm(3)));
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 3; }));
        // Two bytes each for the first two frames. The reply to the third is not counted yet,
        // because no frame has followed it.
        QCOMPARE(rig.session->status().unexpectedBytes, 4);
    }

    // The receiver has no reply function at first, so it takes frames in silence. Each round costs
    // ten seconds of waiting for the acknowledgement, then the back-off, then a new connection.
    void aReceiverThatNeverAnswersBacksOffLongerEachTimeAndGetsTheSameRecordAgain()
    {
        TestReceiver receiver(TestReceiver::Framing::surgard);
        Rig rig;
        rig.ports = {receiver.port()};
        QVERIFY(rig.queue->enqueue(alarm(1)));
        rig.make().start();

        // Three rounds: wait for the acknowledgement, reopen after a longer pause each time.
        const qint64 pauses[] = {2000, 5000, 15000};
        for (int round = 0; round < 3; ++round) {
            // The frame has to be out before the timer is checked, or the check could meet a timer
            // from the previous step.
            QVERIFY(receiver.waitForFrames(round + 1));
            QVERIFY(rig.timerIn(10000));
            rig.time.advanceMs(10000);
            QVERIFY(rig.timerIn(pauses[round]));
            // Failures add up from round to round, and their number is what lengthens the pause:
            // 2, then 5, then 15 seconds.
            QCOMPARE(rig.session->status().failures, round + 1);
            QCOMPARE(rig.session->status().lastError,
                     std::optional(QStringLiteral("No acknowledgement")));
            // The connection is given up before the pause, not at its end.
            QVERIFY(!rig.session->status().connected);
            rig.time.advanceMs(pauses[round]);
        }
        QCOMPARE(rig.loggedCount(
                     QStringLiteral("No acknowledgement within 10 s — reopening the channel")),
                 3);
        // The first connection and one more after each of the three rounds.
        QVERIFY(receiver.waitForConnections(4));
        // Every round sends the same record, on a new connection each time.
        QVERIFY(receiver.waitForFrames(4));
        QCOMPARE(receiver.frames()[3].bytes, receiver.frames()[0].bytes);
        QCOMPARE(receiver.frames()[3].connection, 4);

        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        // The fourth frame arrived before the reply function was set, so its acknowledgement has
        // to be sent by hand.
        receiver.send("\x06");
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 1; }));
        // Three attempts that ran out and the one just acknowledged.
        QCOMPARE(rig.delivered[0].attempts, 4);
    }

    // Nothing listens at the address, so each try fails and the pauses can be followed one by one.
    // The last step, sixty seconds, repeats for as long as the failures go on.
    void connectionFailuresWaitTwoFiveFifteenThirtyThenSixtySecondsAndAnEventCutsTheWaitShort()
    {
        const RefusingPort refusing;
        Rig rig;
        rig.ports = {refusing.port()};
        rig.make().start();
        const qint64 pauses[] = {2000, 5000, 15000, 30000, 60000, 60000};
        for (qint64 pause : pauses) {
            QVERIFY(rig.timerIn(pause));
            rig.time.advanceMs(pause);
        }
        QVERIFY(rig.timerIn(60000));
        // The first try and one after each of the six pauses; the seventh pause is now running.
        QCOMPARE(rig.session->status().failures, 7);
        // The reason after the prefix comes from the failed connection and is not pinned here.
        QVERIFY(rig.session->status().lastError->startsWith(QStringLiteral("No connection: ")));

        // Taken before the event is queued. The clock stays where it is from here on, so the one
        // further try can only be the event's doing and not the end of the pause.
        const int tries =
            rig.loggedCount(QStringLiteral("Connecting to 127.0.0.1:%1…").arg(rig.ports[0]));
        QVERIFY(rig.session->enqueue(alarm(1)));
        QVERIFY(Rig::until([&] {
            return rig.loggedCount(
                       QStringLiteral("Connecting to 127.0.0.1:%1…").arg(rig.ports[0])) ==
                   tries + 1;
        }));
    }

    // The primary refuses and the backup answers. Falling back happens within one connection
    // attempt, without a pause, since the clock is not moved in this test.
    void triesThePrimaryFirstOnEveryConnectionAndFallsBackToTheBackup()
    {
        TestReceiver backup(TestReceiver::Framing::surgard);
        backup.reply = [&](const QByteArray& f) { return backup.acknowledge(f); };
        const RefusingPort refusing;
        Rig rig;
        const int primary = refusing.port();
        rig.ports = {primary, backup.port()};
        QVERIFY(rig.queue->enqueue(alarm(1)));
        rig.make().start();

        QVERIFY(Rig::until([&] { return rig.delivered.size() == 1; }));
        const QString primaryLine = QStringLiteral("Connecting to 127.0.0.1:%1…").arg(primary);
        const QString backupLine = QStringLiteral("Connecting to ") + backup.label() + u'…';
        // Exactly these three lines in this order: the primary is tried, then the backup, and the
        // opening line says which one it was.
        QCOMPARE(rig.lines().mid(0, 3),
                 QStringList(
                     {primaryLine, backupLine, QStringLiteral("Channel opened (backup address)")}));
        QVERIFY(rig.session->status().onBackup);
        QCOMPARE(rig.session->status().address, std::optional(backup.label()));

        // The backup drops the link: the next connection starts with the primary again.
        backup.closePeer();
        QVERIFY(Rig::until([&] { return !rig.session->status().connected; }));
        QVERIFY(rig.logged(QStringLiteral("Channel closed")));
        // Why it is down stays in the status until the link is up again.
        QCOMPARE(rig.session->status().lastError, std::optional<QString>("Channel closed"));
        QVERIFY(rig.session->enqueue(alarm(2)));
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 2; }));
        QCOMPARE(rig.session->status().lastError, std::nullopt);
        // Once for each of the two connections. This also guards the next check, where a missing
        // primary line would give -1 and pass as smaller.
        QCOMPARE(rig.loggedCount(primaryLine), 2);
        // Searching from index 3 skips the three lines of the first connection.
        QCOMPARE(rig.lines().indexOf(primaryLine, 3) < rig.lines().indexOf(backupLine, 3), true);
    }

    void aRecordRefusedAgainAndAgainIsSetAsideAndTheQueueGoesOn_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<bool>("keptElsewhere");
        QTest::newRow("Sur-Gard, kept in the reports") << QStringLiteral("surgard") << true;
        QTest::newRow("SIA DC-09, kept in the reports") << QStringLiteral("sia-dc09") << true;
        QTest::newRow("nowhere to keep it") << QStringLiteral("surgard") << false;
    }
    // A refusal, unlike silence, leaves the connection open and repeats the record after the usual
    // back-off. Only after the sixth refusal is the owner asked, through onRefused, whether it
    // keeps the record elsewhere; its answer decides what becomes of the queue.
    void aRecordRefusedAgainAndAgainIsSetAsideAndTheQueueGoesOn()
    {
        QFETCH(QString, protocol);
        QFETCH(bool, keptElsewhere);
        const bool dc09 = protocol == QStringLiteral("sia-dc09");
        TestReceiver receiver(dc09 ? TestReceiver::Framing::dc09 : TestReceiver::Framing::surgard);
        // Zone 1 is an account the receiver does not know; everything else it takes.
        receiver.reply = [&](const QByteArray& f) {
            // Both patterns name code, partition or zone as the protocol writes them: alarm(1)
            // ends in 01001 in Sur-Gard and carries 1130 01 001 in SIA DC-09, while alarm(2) has
            // zone 002 and passes.
            const bool bad = dc09 ? f.contains("|1130 01 001]") : f.endsWith("01001\x14");
            return bad ? receiver.refuse(f) : receiver.acknowledge(f);
        };
        Rig rig;
        rig.protocol = protocol;
        rig.keepsRefused = keptElsewhere;
        rig.ports = {receiver.port()};
        QVERIFY(rig.queue->enqueue(alarm(1)));
        QVERIFY(rig.queue->enqueue(alarm(2)));
        rig.make().start();

        const qint64 pauses[] = {2000, 5000, 15000, 30000, 60000};
        // Five refusals, each followed by its pause. The clock is advanced after the fifth as
        // well, which brings on the sixth frame checked below.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(receiver.waitForFrames(i + 1));
            QVERIFY(rig.timerIn(pauses[i]));
            QCOMPARE(rig.session->status().lastError,
                     std::optional(QStringLiteral("The third-party console rejected event ") +
                                   alarm(1).toString()));
            rig.time.advanceMs(pauses[i]);
        }
        QVERIFY(receiver.waitForFrames(6));
        // Refusals keep the connection; a repeat keeps its sequence.
        QCOMPARE(receiver.connections(), 1);
        // The sixth frame is still the first event, under the number it got at its first attempt.
        if (dc09)
            QCOMPARE(TestReceiver::sequenceOf(receiver.frames()[5].bytes), QByteArray("0001"));
        QVERIFY(Rig::until([&] { return !rig.refused.isEmpty(); }));
        // The owner is asked once, not at each refusal.
        QCOMPARE(rig.refused, QStringList{alarm(1).id});
        if (keptElsewhere) {
            QVERIFY(Rig::until([&] { return rig.delivered.size() == 1; }));
            // The refused event left the queue without being reported as delivered.
            QCOMPARE(rig.delivered[0].id, alarm(2).id);
            QCOMPARE(rig.queue->count(), 0);
            QCOMPARE(rig.loggedCount(QStringLiteral("The receiver rejected the frame")), 6);
            QVERIFY(std::any_of(rig.log.begin(), rig.log.end(), [](const LogLine& l) {
                return l.error && l.text.contains(QStringLiteral("6 times in a row"));
            }));
        } else {
            // Nothing may be lost: it stays first and is tried again after the back-off.
            QVERIFY(rig.timerIn(60000));
            QCOMPARE(rig.queue->count(), 2);
            QVERIFY(rig.delivered.isEmpty());
        }
    }

    // The receiver refuses link tests and takes alarms. After the failed test has cost one pause,
    // the waiting alarm goes first and the test is repeated when the queue is empty, so a test
    // that keeps failing cannot block the events.
    void aFailingTestDoesNotHoldBackEventsTheReceiverTakes()
    {
        TestReceiver receiver(TestReceiver::Framing::dc09);
        receiver.reply = [&](const QByteArray& f) {
            return TestReceiver::tokenOf(f) == "NULL" ? receiver.refuse(f)
                                                      : receiver.acknowledge(f);
        };
        Rig rig;
        rig.protocol = QStringLiteral("sia-dc09");
        rig.ports = {receiver.port()};
        rig.setup.testInterval = 60min;
        rig.setup.testEventFactory = [] { return linkTest(); };
        QVERIFY(rig.queue->enqueue(alarm(1)));
        rig.make().start();

        QVERIFY(receiver.waitForFrames(1));
        QVERIFY(rig.timerIn(2000));
        rig.time.advanceMs(2000);
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 1; }));
        QCOMPARE(TestReceiver::tokenOf(receiver.frames()[1].bytes), QByteArray("ADM-CID"));
        // With the queue empty, the test is tried again.
        QVERIFY(receiver.waitForFrames(3));
        QCOMPARE(TestReceiver::tokenOf(receiver.frames()[2].bytes), QByteArray("NULL"));
        // The test was sent twice by now and refused at least once; a frame sent does not count as
        // a test passed.
        QCOMPARE(rig.session->status().testsPassed, 0);
    }

    // The receiver has no reply function at first, so the test sends the replies itself and
    // chooses their order. Sequence numbers tell them apart: 0000 for the keepalive, 0001 for the
    // first event.
    void aKeepaliveGoesOnlyIntoSilenceAndItsLateReplyIsNoEventsAcknowledgement()
    {
        TestReceiver receiver(TestReceiver::Framing::dc09);
        Rig rig;
        rig.protocol = QStringLiteral("sia-dc09");
        rig.ports = {receiver.port()};
        rig.setup.keepaliveInterval = 60s;
        rig.make().start();
        QVERIFY(Rig::until([&] { return rig.session->status().connected; }));

        // A minute of silence: the keepalive, which the receiver does not answer yet.
        QVERIFY(rig.timerIn(5000));
        // The idle loop wakes every few seconds to look at the time; a jump of a whole minute
        // makes the keepalive due at that wake-up.
        rig.time.advanceMs(60000);
        QVERIFY(receiver.waitForFrames(1));
        QCOMPARE(TestReceiver::sequenceOf(receiver.frames()[0].bytes), QByteArray("0000"));
        QVERIFY(rig.session->status().lastKeepaliveAt.has_value());

        // An event queued now waits until the keepalive's reply window has passed...
        QVERIFY(rig.session->enqueue(alarm(1)));
        // Real time in which a frame sent too early would show up. Waiting for a condition cannot
        // prove that nothing happens.
        QTest::qWait(50);
        QCOMPARE(receiver.frames().size(), 1);
        // Ends the ten seconds reserved for the keepalive's reply, and the event may go.
        rig.time.advanceMs(10000);
        QVERIFY(receiver.waitForFrames(2));
        QCOMPARE(TestReceiver::sequenceOf(receiver.frames()[1].bytes), QByteArray("0001"));
        // ...and the keepalive's reply, late as it is, does not clear it.
        receiver.send(TestReceiver::dc09Reply("ACK", "0000"));
        // The event's own wait is still pending at its full length, so the late reply did not end
        // it.
        QVERIFY(rig.timerIn(10000));
        QTest::qWait(50);
        QVERIFY(rig.delivered.isEmpty());
        receiver.send(TestReceiver::dc09Reply("ACK", "0001"));
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 1; }));

        // Busy: frames at least once a minute, so no keepalive.
        for (int n = 2; n <= 4; ++n) {
            receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
            // Fifty seconds stay under the interval of sixty, and each event's frame starts the
            // count anew. Over the three rounds 150 seconds pass without a keepalive.
            rig.time.advanceMs(50000);
            QVERIFY(rig.session->enqueue(alarm(n)));
            QVERIFY(Rig::until([&] { return rig.delivered.size() == n; }));
        }
        // Skips the keepalive and the first event, both checked above.
        for (const TestReceiver::Frame& frame : receiver.frames().mid(2))
            QCOMPARE(TestReceiver::tokenOf(frame.bytes), QByteArray("ADM-CID"));
    }

    // The receiver sends back each frame besides acknowledging it. The echo must not keep the
    // events from being delivered, and its warning must not be repeated for each frame.
    void aLinkThatEchoesOurFramesIsReportedOncePerConnection()
    {
        TestReceiver receiver(TestReceiver::Framing::surgard);
        receiver.echo = true;
        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        Rig rig;
        rig.ports = {receiver.port()};
        for (int n = 1; n <= 3; ++n)
            QVERIFY(rig.queue->enqueue(alarm(n)));
        rig.make().start();
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 3; }));
        const auto loopback = [&] {
            return std::count_if(rig.log.begin(), rig.log.end(), [](const LogLine& l) {
                return l.error && l.text.contains(QStringLiteral("(loopback)"));
            });
        };
        // Three frames were echoed on this connection, but one warning is enough.
        QCOMPARE(loopback(), 1);

        receiver.closePeer();
        QVERIFY(Rig::until([&] { return !rig.session->status().connected; }));
        QVERIFY(rig.session->enqueue(alarm(4)));
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 4; }));
        // The new connection may warn again, as the link behind it could be a different one.
        QCOMPARE(loopback(), 2);
    }

    // A delivered record is done with at once, but its file goes only when the owner says its
    // delivery is recorded: a queue prepared before that, as after a crash, sends it again.
    void aDeliveredRecordsFileStaysUntilItsDeliveryIsRecorded()
    {
        TestReceiver receiver(TestReceiver::Framing::surgard);
        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        Rig rig;
        rig.ports = {receiver.port()};
        rig.keepsRecordFiles = true;
        QVERIFY(rig.queue->enqueue(alarm(1)));
        QVERIFY(rig.queue->enqueue(alarm(2)));
        rig.make().start();
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 2; }));
        QCOMPARE(receiver.frames().size(), 2);
        // The queue counts the records still to be sent, not the files: it is empty here while
        // both files remain in the folder.
        QCOMPARE(rig.queue->count(), 0);
        QCOMPARE(rig.session->status().queueSize, 0);
        const QString folder = rig.queue->directory();
        QCOMPARE(spool::listRecords(folder).size(), 2);
        // A second queue over the same folder sees what a new start would see at this moment. The
        // first one stays in use.
        EventSpoolQueue afterACrash(folder, rig.time);
        afterACrash.prepare();
        QCOMPARE(afterACrash.count(), 2);

        QCOMPARE(rig.recordRemovals.size(), 2);
        for (const std::function<void()>& remove : rig.recordRemovals)
            remove();
        QVERIFY(spool::listRecords(folder).isEmpty());
        // Removing the files is bookkeeping only and sends nothing.
        QCOMPARE(receiver.frames().size(), 2);
    }

    // The receiver stays silent, so the session is caught in the middle of its ten-second wait.
    // The clock is not moved, which means that the stop itself has to end the wait.
    void stoppingDuringTheReplyWaitEndsItAtOnceAndKeepsTheRecord()
    {
        TestReceiver receiver(TestReceiver::Framing::surgard);
        Rig rig;
        rig.ports = {receiver.port()};
        QVERIFY(rig.queue->enqueue(alarm(1)));
        rig.make().start();
        QVERIFY(receiver.waitForFrames(1));
        QVERIFY(rig.timerIn(10000));

        const QFuture<void> stopped = rig.session->stop();
        QVERIFY(Rig::until([&] { return stopped.isFinished(); }));
        // A wait cut short by the stop logs the same line as one that ran out, although no time
        // has passed.
        QVERIFY(
            rig.logged(QStringLiteral("No acknowledgement within 10 s — reopening the channel")));
        QCOMPARE(rig.session->status(), ChannelStatus::idle());
        // Without an acknowledgement the record stays queued for the next start.
        QCOMPARE(rig.queue->count(), 1);
        QVERIFY(Rig::until([&] { return !receiver.connected(); }));
        // No step of the ended loop is left to write later.
        QCOMPARE(rig.time.pendingCount(), 0);
        QTest::qWait(20);
        QCOMPARE(receiver.frames().size(), 1);
    }

    // The first reply breaks off inside the frame and the link closes; the second attempt is
    // acknowledged. Half a reply must count as none, so the record is sent again.
    void aReceiverThatClosesMidReplyLosesNothing()
    {
        TestReceiver receiver(TestReceiver::Framing::dc09);
        bool first = true;
        receiver.reply = [&](const QByteArray& f) {
            // True for the first frame only, since the exchange clears the flag as it reads it.
            if (std::exchange(first, false))
                return TestReceiver::Answer{"\n00000000\"AC", true};
            return receiver.acknowledge(f);
        };
        Rig rig;
        rig.protocol = QStringLiteral("sia-dc09");
        rig.ports = {receiver.port()};
        QVERIFY(rig.queue->enqueue(alarm(1)));
        rig.make().start();

        QVERIFY(Rig::until([&] { return rig.logged(QStringLiteral("Channel closed")); }));
        // The closed link does not shorten the wait for the acknowledgement: its ten seconds run
        // out first, and the two seconds of back-off follow.
        QVERIFY(rig.timerIn(10000));
        rig.time.advanceMs(10000);
        QVERIFY(rig.timerIn(2000));
        rig.time.advanceMs(2000);
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 1; }));
        QCOMPARE(rig.delivered[0].attempts, 2);
        QCOMPARE(receiver.connections(), 2);
        // The repeat on the new connection keeps its sequence, so the receiver knows it for one.
        QCOMPARE(TestReceiver::sequenceOf(receiver.frames()[1].bytes), QByteArray("0001"));
    }

    // The SIA DC-09 sequence goes on across restarts: a receiver that drops frames whose
    // account, sequence and payload it has seen lately takes every new alarm.
    void aRestartedChannelNumbersOnSoNoNewEventIsDropped_data() { restartRows(); }
    // Three runs of three events that differ only in their id, which is not in the frame. If the
    // numbering began again at 0001 after a restart, the receiver would take the new alarms for
    // repeats and drop them.
    void aRestartedChannelNumbersOnSoNoNewEventIsDropped()
    {
        QFETCH(bool, orderly);
        DedupReceiver receiver;
        Rig rig;
        rig.protocol = QStringLiteral("sia-dc09");
        rig.ports = {receiver.port()};
        rig.make().start();
        for (int run = 0; run < 3; ++run) {
            // Ids run on from run to run, 1 to 3, then 4 to 6, then 7 to 9, so the queue does not
            // see duplicates.
            for (int n = 1; n <= 3; ++n)
                QVERIFY(rig.session->enqueue(sameAlarmAgain(run * 3 + n)));
            QVERIFY(Rig::until([&] { return rig.delivered.size() == (run + 1) * 3; }));
            rig.restart(orderly);
            // The next events are queued on a session that is already up.
            QVERIFY(Rig::until([&] { return rig.session->status().connected; }));
        }
        QCOMPARE(receiver.dropped(), 0);
        QByteArrayList sequences;
        for (const DedupReceiver::Arrival& arrival : receiver.taken())
            sequences.append(arrival.sequence);
        QCOMPARE(sequences, (QByteArrayList{"0001", "0002", "0003", "0004", "0005", "0006", "0007",
                                            "0008", "0009"}));
    }

    // An event in flight when the channel ends goes again under the number it went under, so
    // the receiver knows it for a repeat; the next new one gets the next number.
    void anEventInFlightKeepsItsNumberAcrossARestart_data() { restartRows(); }
    // Two events are settled first, so the one in flight has the number 3 and cannot be mistaken
    // for a fresh start at 1.
    void anEventInFlightKeepsItsNumberAcrossARestart()
    {
        QFETCH(bool, orderly);
        DedupReceiver receiver;
        Rig rig;
        rig.protocol = QStringLiteral("sia-dc09");
        rig.ports = {receiver.port()};
        QVERIFY(rig.queue->enqueue(sameAlarmAgain(1)));
        QVERIFY(rig.queue->enqueue(sameAlarmAgain(2)));
        rig.make().start();
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 2; }));

        // The receiver takes the third but its acknowledgement never comes back.
        receiver.answers = false;
        QVERIFY(rig.session->enqueue(sameAlarmAgain(3)));
        QVERIFY(receiver.waitForArrivals(3));
        // The number is stored with the record before any acknowledgement; this is what the
        // restarted channel reads back.
        const QList<SpooledEvent> inFlight = rig.queue->read(1);
        QCOMPARE(inFlight.size(), 1);
        QCOMPARE(inFlight.first().sequence, std::optional(3));

        // Switched on before the restart, so the repeat is answered at its first attempt.
        receiver.answers = true;
        rig.restart(orderly);
        // The receiver acknowledges a repeat it drops, which lets the record leave the queue.
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 3; }));
        QCOMPARE(rig.delivered.last().id, sameAlarmAgain(3).id);
        QVERIFY(rig.session->enqueue(sameAlarmAgain(4)));
        QVERIFY(Rig::until([&] { return rig.delivered.size() == 4; }));

        const QList<DedupReceiver::Arrival>& arrivals = receiver.arrivals();
        // Arrivals include dropped frames: 1, 2, 3, 3 again and 4. Taken ones leave out the
        // repeat, hence four at the end.
        QCOMPARE(arrivals.size(), 5);
        QCOMPARE(arrivals[3].sequence, QByteArray("0003"));
        QVERIFY2(!arrivals[3].taken, "the repeat was taken for a new alarm");
        QCOMPARE(arrivals[4].sequence, QByteArray("0004"));
        QVERIFY(arrivals[4].taken);
        QCOMPARE(receiver.taken().size(), 4);
    }

    // Where the number cannot be kept, nothing goes out under it: the record waits.
    void aNumberThatCannotBeKeptSendsNothing()
    {
        DedupReceiver receiver;
        Rig rig;
        rig.protocol = QStringLiteral("sia-dc09");
        rig.ports = {receiver.port()};
        QVERIFY(rig.queue->enqueue(sameAlarmAgain(1)));
        // A folder in the way of the sequence file's new content.
        QVERIFY(QDir().mkpath(rig.queue->directory() + u'/' + SpoolSequence::fileName +
                              QStringLiteral(".tmp/x")));
        rig.make().start();
        // The failure to store the number is handled like a failed connection or reply: the first
        // back-off step, then another try.
        QVERIFY(rig.timerIn(2000));
        QVERIFY(receiver.arrivals().isEmpty());
        QVERIFY(rig.session->status().lastError->startsWith(
            QStringLiteral("The queue is unavailable: ")));
        // The record is still first in the queue and has no number, so none was used up on it.
        QCOMPARE(rig.queue->read(1).first().sequence, std::nullopt);
    }

    void startsWithItsQueueSizeAndStopsToTheIdleStatus()
    {
        const RefusingPort refusing;
        Rig rig;
        rig.ports = {refusing.port()};
        QVERIFY(rig.queue->enqueue(alarm(1)));
        ChannelSession& session = rig.make();
        session.start();
        QCOMPARE(rig.statuses.first().running, true);
        QCOMPARE(rig.statuses.first().queueSize, 1);
        QVERIFY(rig.timerIn(2000));
        const QFuture<void> stopped = session.stop();
        // Checked without running the event loop: a stop during the back-off is complete when the
        // call returns.
        QVERIFY(stopped.isFinished());
        QCOMPARE(rig.statuses.last(), ChannelStatus::idle());
        // A duplicate is refused, a failed session keeps its record.
        QVERIFY(!session.enqueue(alarm(1)));
        QCOMPARE(rig.queue->count(), 1);
    }
};

// The class is declared in a source file, so moc's output has to be included after it; without
// that include its meta-object would be missing and the program would not link.
ZT_TEST_MAIN(ChannelSessionTest)
#include "ChannelSessionTest.moc"
