/*
 * Drives the relay engine through its public calls and checks the results in its state, its
 * preferences, its folders on disk and the frames that reach a loopback console. The Engine helper
 * seeds the preferences and, on the first access to the controller, builds a provider scope with a
 * fake clock, a temporary folder and an HTTP client that refuses requests. Sockets and queued
 * calls run on the real event loop, so tests wait for them with qWaitFor, while log publishing,
 * server ticks and retry waits move when a test advances the fake clock. Whatever the build should
 * find, such as spooled events, stored values or a substitute controller, must be in place before
 * that first access.
 */
#include "areas/relay/RelayController.h"
#include "api/ApiClients.h"
#include "app/async/Futures.h"
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/spool/DeliveryReportLog.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RegisteredObjectsStore.h"
#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/support/TestReceiver.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace relay_controller_test {

// ASCII ACK and NAK, the one-byte answers a console gives to a frame. The log tests spell the
// first as "<0x06>".
constexpr char kAckByte = 0x06;
constexpr char kNakByte = 0x15;

// A third-party console on loopback that answers every Sur-Gard frame with one byte: an
// acknowledgement, a refusal, or nothing at all (reply 0).
struct LoopbackConsole : TestReceiver
{
    // The reply is fixed before the port is handed to a receiver, so the very first frame already
    // gets it.
    explicit LoopbackConsole(char reply = kAckByte) : TestReceiver(Framing::surgard)
    {
        replyWithByte(reply);
    }
};

// Counts the calls of the server synchronisation instead of making them.
class CountingRelay : public RelayController
{
public:
    // Read by the test through its own shared pointer, so the counts stay readable after the scope
    // that ran the controller is gone.
    int configLoads = 0;
    int heartbeats = 0;
    int uploads = 0;
    // Whether any channel had started when the configuration load ran.
    bool startedBeforeLoad = false;

    // Asks for the channel of receiver "a" at the moment of the call, so a test that reads
    // startedBeforeLoad has to give its receiver that id. The ready future lets the caller go on
    // without a server.
    QFuture<void> loadServerConfig(bool) override
    {
        ++configLoads;
        startedBeforeLoad = hasRunningChannel(QStringLiteral("a"));
        return readyFuture();
    }
    QFuture<void> sendHeartbeat() override
    {
        ++heartbeats;
        return readyFuture();
    }
    QFuture<void> uploadDeliveryReports() override
    {
        ++uploads;
        return readyFuture();
    }
};

// Fixed fields make the end of the resulting frame predictable: code 130, partition 1 and zone 5
// come out as "E13001005", that is E, 130, 01 and 005. Tests vary the code to tell two events
// apart and to check their order.
CmsEvent eventWithId(const QString& id, int code = 130)
{
    CmsEvent event;
    event.id = id;
    event.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    event.objectNumber = QStringLiteral("1234");
    event.code = code;
    event.partition = 1;
    event.zone = 5;
    event.sourceCode = QStringLiteral("ALARM_INTRUSION");
    return event;
}

// The forwarding engine over in-memory preferences, a fake clock and a temporary support
// folder. Nothing of it is built before the first call of relay().
struct Engine
{
    // Runs after the member initialisers, so prefs exists although it is declared further down.
    // Saving here, ahead of the first relay(), is what lets the build find the receivers; without
    // arguments an empty list is stored.
    explicit Engine(const QList<ReceiverConfig>& receivers = {})
    {
        ReceiverStore(*prefs).saveReceivers(receivers);
    }
    // The listener captures this and counts into stateChanges, so it is cancelled before the scope
    // goes down; otherwise a state change during the teardown could still reach it.
    ~Engine()
    {
        changes.cancel();
        scope.reset();
    }

    // Builds the scope once and returns the same controller afterwards. The overrides are read at
    // that moment, so setting make later has no effect. state() and connected() come through here
    // too and therefore also trigger the build.
    RelayController& relay()
    {
        if (!scope) {
            QList<ProviderOverride> overrides{preferenceStoreProvider.overrideWithValue(prefs),
                                              timeSourceProvider.overrideWithValue(time),
                                              appSupportFolderProvider.overrideWithValue(
                                                  std::make_shared<QString>(support.path())),
                                              httpClientProvider.overrideWithValue(offline)};
            // Without a substitute the provider keeps its own way of making the controller, and
            // the test runs against the real one.
            if (make)
                overrides.append(relayControllerProvider.overrideWith(make));
            scope = std::make_unique<ProviderScope>(overrides);
            // Counts notifications, not differences: tests compare the counter with a value taken
            // earlier to prove that an operation published once or not at all.
            changes =
                scope->listen(relayControllerProvider,
                              [this](const RelayState&, const RelayState&) { ++stateChanges; });
        }
        return scope->notifier(relayControllerProvider);
    }
    // Returns a reference into the controller's state. Code that needs a value from before a later
    // change copies it, as the feed and status tests do.
    const RelayState& state() { return relay().state(); }

    QString spoolFolder(const QString& id) const { return spool::spoolFolder(support.path(), id); }
    QString reportFolder(const QString& id) const
    {
        return spool::reportFolder(support.path(), id);
    }
    // Events left in the receiver's queue on disk, as by an earlier run of the console.
    void spoolEvents(const QString& id, const QList<CmsEvent>& events)
    {
        // A separate queue object over the same folder, gone when the function returns, so what
        // the engine later sees comes from the files and not from shared memory. The order of the
        // list is the order of sending the tests expect.
        EventSpoolQueue queue(spoolFolder(id), *time);
        queue.prepare();
        for (const CmsEvent& event : events)
            queue.enqueue(event);
    }
    bool connected(const QString& id) { return state().statusFor(id).connected; }

    // No server: every request fails at once, as without a network, and the engine goes on on
    // its local settings.
    std::shared_ptr<HttpClient> offline = [] {
        HttpClientOptions options;
        options.refusal = QStringLiteral("no server in this test");
        return std::make_shared<HttpClient>(options);
    }();
    // Another controller in its place, built the same way.
    std::function<std::shared_ptr<RelayController>()> make;
    // Declared before scope, and members are destroyed in reverse order, so the folder is removed
    // after the engine that writes into it.
    QTemporaryDir support;
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<PreferenceStore> prefs = PreferenceStore::inMemory();
    std::unique_ptr<ProviderScope> scope;
    Subscription changes;
    int stateChanges = 0;
};

// Flattens entries to strings so that a whole log compares in one go, in the order of the state,
// newest first. An error adds " (E)" and a repeat count above one adds its number: an error line
// seen twice reads "← <0x06> (E) ×2", a single plain line just its text.
QStringList logTexts(const QList<ExchangeLogEntry>& entries)
{
    QStringList out;
    for (const ExchangeLogEntry& entry : entries)
        out.append(
            entry.text + (entry.error ? QStringLiteral(" (E)") : QString()) +
            (entry.repeatCount > 1 ? QStringLiteral(" ×%1").arg(entry.repeatCount) : QString()));
    return out;
}

// True when the future ends within five seconds without being cancelled. QFuture also reports
// itself as cancelled when it carries an exception, so a failed operation does not pass as
// settled.
bool settled(const QFuture<void>& future)
{
    return await(future, 5000) && !future.isCanceled();
}

} // namespace relay_controller_test

using namespace relay_controller_test;

// Qt Test runs the private slots as tests and calls init and cleanup around each data row. A slot
// named like a test with "_data" at the end fills the rows that test fetches with QFETCH.
class RelayControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // State texts such as startError are compared in English here. The log lines are expected in
    // Russian all the same, so they do not follow this setting.
    void init() { setCurrentTexts(AppTextsEn); }
    // The texts are global to the process, so they are put back after a test instead of leaking
    // into the next one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void startsEveryEnabledReceiverAtOnce()
    {
        // Five receivers, of which three can run: one is switched off and one has port 0. The
        // switched-off one still has a live console behind it, so an unwanted connection would
        // show up in its count.
        LoopbackConsole first, second, third, switchedOff;
        ReceiverConfig disabled = ReceiverBuilder::onLoopback("off", switchedOff.port());
        disabled.enabled = false;
        Engine engine({ReceiverBuilder::onLoopback("a", first.port()),
                       ReceiverBuilder::onLoopback("b", second.port()),
                       ReceiverBuilder::onLoopback("c", third.port()), disabled,
                       ReceiverBuilder::onLoopback("no-port", 0)});

        // The build only schedules the starts.
        QCOMPARE(engine.state().receivers.size(), 5);
        // With nothing selected before, the build picks the first receiver of the list.
        QCOMPARE(engine.state().selectedReceiverId, u"a");
        QVERIFY(!engine.relay().hasRunningChannel("a"));

        QVERIFY(QTest::qWaitFor(
            [&] { return engine.connected("a") && engine.connected("b") && engine.connected("c"); },
            5000));
        // Lines are gathered and reach the state when the publish interval runs out on the fake
        // clock; without this step the log read below could still be empty.
        engine.time->advanceMs(RelayController::exchangeLogPublishMs);
        // Oldest last: every connection was under way before the first one opened.
        const QStringList lines = logTexts(engine.state().exchangeLog);
        QCOMPARE(lines.mid(3),
                 (QStringList{QStringLiteral("Connecting to 127.0.0.1:%1…").arg(third.port()),
                              QStringLiteral("Connecting to 127.0.0.1:%1…").arg(second.port()),
                              QStringLiteral("Connecting to 127.0.0.1:%1…").arg(first.port())}));
        QCOMPARE(lines.mid(0, 3), QStringList(3, QStringLiteral("Channel opened")));

        // hasRunningChannel covers the engine's side, and the connection count of the console
        // covers the network's: both must show that nothing was tried.
        QVERIFY(!engine.relay().hasRunningChannel("off"));
        QVERIFY(!engine.relay().hasRunningChannel("no-port"));
        QCOMPARE(switchedOff.connections(), 0);
        QVERIFY(!engine.state().channelStatuses.contains("no-port"));
        // Not starting a receiver that cannot start is no failure.
        QCOMPARE(engine.state().startError, std::nullopt);
        QVERIFY(!engine.state().receiverStarting);
    }

    void serverStepsComeAfterTheStartsAndEveryMinute()
    {
        // The substitute replaces the calls to the server but keeps the real scheduling, so the
        // test sees when they are made: the configuration once after the channels start, heartbeat
        // and report upload on each tick.
        LoopbackConsole console;
        Engine engine({ReceiverBuilder::onLoopback("a", console.port())});
        // Created outside the lambda so that the test keeps a share of it. make has to be set
        // before engine.relay() below, since the overrides are collected there.
        auto relay = std::make_shared<CountingRelay>();
        engine.make = [relay] { return relay; };
        engine.relay();
        // The load is queued by the build and needs the event loop, so right after the build it
        // has not run yet.
        QCOMPARE(relay->configLoads, 0);
        QVERIFY(QTest::qWaitFor([&] { return relay->configLoads == 1; }, 5000));
        QVERIFY(relay->startedBeforeLoad);

        // Stops one millisecond short of the first tick, then takes that last step. This pins down
        // both the interval and that no heartbeat goes out early.
        engine.time->advanceMs(RelayController::serverTickMs - 1);
        QCOMPARE(relay->heartbeats, 0);
        QCOMPARE(relay->uploads, 0);
        engine.time->advanceMs(1);
        QCOMPARE(relay->heartbeats, 1);
        QCOMPARE(relay->uploads, 1);
        engine.time->advanceMs(RelayController::serverTickMs);
        QCOMPARE(relay->heartbeats, 2);

        // Tearing the engine down must take its repeating timer with it. The clock outlives the
        // scope, so a timer left behind would fire on the next advance and raise the heartbeat
        // count from 2 to 3.
        engine.changes.cancel();
        engine.scope.reset();
        QCOMPARE(engine.time->repeatingCount(), 0);
        engine.time->advanceMs(RelayController::serverTickMs);
        QCOMPARE(relay->heartbeats, 2);
        QCOMPARE(relay->configLoads, 1);
    }

    void disposingMidwayEndsTheOperationThere()
    {
        // Stored as switched off so that the build does not start it; the test starts it by hand
        // to control when the channel comes up. startReceiver does not look at the enabled flag.
        ReceiverConfig receiver = ReceiverBuilder::onLoopback("a", 9);
        receiver.enabled = false;
        Engine engine({receiver});
        engine.prefs->setString(relaykeys::registeredObjects("a"), "[]");
        RelayController& relay = engine.relay();
        // The channel counts as running as soon as this call returns, before the event loop has
        // turned. That gap is what leaves the deletion below something to wait for.
        relay.startReceiver(receiver);
        QVERIFY(relay.hasRunningChannel("a"));
        // The channel's first step is still to come, so its stop waits for it.
        const QFuture<void> deleted = relay.deleteReceiver("a");
        QVERIFY(!deleted.isFinished());

        // The scope goes while deleteReceiver is still waiting. The pending future must finish at
        // once with OwnerGone, rather than stay open or carry on with a controller that no longer
        // exists.
        engine.changes.cancel();
        engine.scope.reset();
        QVERIFY(deleted.isFinished());
        QVERIFY(failureOf<OwnerGone>(deleted).has_value());
        // Nothing was written once the engine was gone.
        QCOMPARE(ReceiverStore(*engine.prefs).loadReceivers().size(), 1);
        QVERIFY(engine.prefs->contains(relaykeys::registeredObjects("a")));
        QVERIFY(QFileInfo::exists(engine.spoolFolder("a")));
    }

    void brokenReceiverListGivesAnEngineWithoutReceivers_data()
    {
        // Each row breaks the list at another level: the text itself, the outer type, and the
        // items. In the last row the port is a string and the second item a bare number, so
        // neither item gives a receiver and the list comes out empty.
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << "[{";
        QTest::newRow("an object") << R"({"id": "a"})";
        QTest::newRow("nothing but broken receivers") << R"([{"id": "a", "port": "9001"}, 7])";
    }

    void brokenReceiverListGivesAnEngineWithoutReceivers()
    {
        QFETCH(QString, stored);
        Engine engine;
        // Overwrites the empty list the Engine constructor saved. It works because the controller
        // is first built by the state() call on the next line.
        engine.prefs->setString(relaykeys::receivers, stored);
        QVERIFY(engine.state().receivers.isEmpty());
        QCOMPARE(engine.state().selectedReceiverId, std::nullopt);
        // Gives the starts queued by the build time to run, so that an error they might raise
        // would be seen by the checks that follow.
        QTest::qWait(20);
        QCOMPARE(engine.state().startError, std::nullopt);
        QVERIFY(engine.state().channelStatuses.isEmpty());
    }

    void repeatedLinesFoldIntoOneEntry()
    {
        // A line folds into the newest entry when receiver, text and error flag agree. Ten plain
        // lines give ×10, two error lines a new entry with ×2, the same text from another receiver
        // a third one, and the last plain line a fourth, because the entry it equals is no longer
        // the newest.
        Engine engine;
        RelayController& relay = engine.relay();
        for (int i = 0; i < 10; ++i) {
            relay.logExchange("Пульт", "← <0x06>", false);
            engine.time->advanceMs(1000);
        }
        // The loop moves the clock on after each line, so the tenth was logged 1000 ms before now.
        // A folded entry must carry this time, that of its latest repeat, and not that of the
        // first.
        const QDateTime lastTime = engine.time->now().addMSecs(-1000);
        relay.logExchange("Пульт", "← <0x06>", true);
        relay.logExchange("Пульт", "← <0x06>", true);
        relay.logExchange("Резерв", "← <0x06>", true);
        relay.logExchange("Пульт", "← <0x06>", false);
        engine.time->advanceMs(RelayController::exchangeLogPublishMs);

        const QList<ExchangeLogEntry> log = engine.state().exchangeLog;
        QCOMPARE(logTexts(log),
                 (QStringList{"← <0x06>", "← <0x06> (E)", "← <0x06> (E) ×2", "← <0x06> ×10"}));
        QCOMPARE(log[3].time, lastTime);
        QCOMPARE(log[1].receiver, u"Резерв");
    }

    void logAndFeedKeepOnlyTheNewest()
    {
        Engine engine;
        RelayController& relay = engine.relay();
        for (int i = 0; i <= RelayState::maxExchangeLogEntries; ++i)
            relay.logExchange("Пульт", QStringLiteral("line %1").arg(i), false);
        for (int i = 0; i <= RelayState::maxFeedEntries; ++i)
            relay.pushRelayFeedEntry(
                RelayFeedEntry{engine.time->now(), QStringLiteral("entry %1").arg(i), {}, {}});
        engine.time->advanceMs(RelayController::exchangeLogPublishMs);

        const RelayState& state = engine.state();
        QCOMPARE(state.exchangeLog.size(), RelayState::maxExchangeLogEntries);
        QCOMPARE(state.exchangeLog.first().text, u"line 500");
        QCOMPARE(state.exchangeLog.last().text, u"line 1");
        QCOMPARE(state.feed.size(), RelayState::maxFeedEntries);
        QCOMPARE(state.feed.first().title, u"entry 200");
        QCOMPARE(state.feed.last().title, u"entry 1");
    }

    void aBurstOfLinesChangesTheStateOnce()
    {
        Engine engine;
        RelayController& relay = engine.relay();
        // Lets the work queued by the build finish first; a state change of its own would
        // otherwise be counted against the log lines.
        QTest::qWait(10);
        const int before = engine.stateChanges;
        relay.logExchange("Пульт", "first", false);
        engine.time->advanceMs(10);
        relay.logExchange("Пульт", "second", false);
        // Starts at 10 ms, so this reaches one millisecond before the interval that began with the
        // first line. The second line must not restart it: the next millisecond publishes both in
        // a single change.
        engine.time->advanceMs(RelayController::exchangeLogPublishMs - 11);
        QCOMPARE(engine.stateChanges, before);
        QVERIFY(engine.state().exchangeLog.isEmpty());
        engine.time->advanceMs(1);
        QCOMPARE(engine.stateChanges, before + 1);
        QCOMPARE(logTexts(engine.state().exchangeLog), (QStringList{"second", "first"}));
        // No line came in since, so a publish timer that kept running would show up as another
        // change.
        engine.time->advanceMs(5000);
        QCOMPARE(engine.stateChanges, before + 1);
    }

    void disablingStopsTheChannelAndEnablingSendsWhatWaits()
    {
        LoopbackConsole console;
        Engine engine({ReceiverBuilder::onLoopback("a", console.port())});
        QVERIFY(QTest::qWaitFor([&] { return engine.connected("a"); }, 5000));
        RelayController& relay = engine.relay();

        // Once the future is done the channel is gone, the status is back to idle and the flag is
        // stored, so the receiver stays off after a restart of the engine.
        QVERIFY(settled(relay.setReceiverEnabled("a", false)));
        QVERIFY(!relay.hasRunningChannel("a"));
        QCOMPARE(engine.state().statusFor("a"), ChannelStatus::idle());
        QVERIFY(!ReceiverStore(*engine.prefs).loadReceivers().first().enabled);

        // Written while no channel runs, so the count of 2 below has to come from the folder, and
        // the channel started afterwards must pick the events up from there.
        engine.spoolEvents("a", {eventWithId("j-1", 130), eventWithId("j-2", 131)});
        QCOMPARE(relay.queuedEventCount("a"), 2);
        QVERIFY(settled(relay.setReceiverEnabled("a", true)));
        QVERIFY(relay.hasRunningChannel("a"));
        QVERIFY(ReceiverStore(*engine.prefs).loadReceivers().first().enabled);
        QVERIFY(QTest::qWaitFor([&] { return engine.state().statusFor("a").sent == 2; }, 5000));
        QCOMPARE(console.frameTexts().size(), 2);
        // Code 130 goes out before 131, in the order of queueing; both share partition 01 and zone
        // 005.
        QVERIFY(console.frameTexts()[0].endsWith("E13001005"));
        QVERIFY(console.frameTexts()[1].endsWith("E13101005"));
        QCOMPARE(relay.queuedEventCount("a"), 0);
        // Both were reported for upload, and their records leave the queue's folder once the
        // reports are on disk.
        QCOMPARE(spool::countRecords(engine.reportFolder("a")), 2);
        // Retried instead of checked at once: the records are removed after the queue count has
        // already dropped to zero.
        QTRY_COMPARE(spool::countRecords(engine.spoolFolder("a")), 0);
    }

    void anEditKeepsQueuedEventsAndSendsThemOverTheNewSettings()
    {
        // The old address takes the frame but never acknowledges it.
        LoopbackConsole silent(0), answering;
        Engine engine({ReceiverBuilder::onLoopback("a", silent.port())});
        engine.spoolEvents("a", {eventWithId("j-1", 130), eventWithId("j-2", 131)});
        RelayController& relay = engine.relay();
        // Waits until the first event is on the wire without an answer. The second stays behind
        // it, as a frame is not followed by the next before it is acknowledged, and this is the
        // moment the edit has to survive.
        QVERIFY(QTest::qWaitFor([&] { return silent.frameTexts().size() == 1; }, 5000));

        // Same id, other port and receiver number. The id ties the edited receiver to its queue
        // folder, so the waiting events belong to it as before.
        ReceiverConfig edited = ReceiverBuilder::onLoopback("a", answering.port());
        edited.receiverNumber = QStringLiteral("77");
        QVERIFY(settled(relay.saveEditedReceiver(edited)));
        QCOMPARE(ReceiverStore(*engine.prefs).loadReceivers(), QList<ReceiverConfig>{edited});
        QVERIFY(QTest::qWaitFor([&] { return answering.frameTexts().size() == 2; }, 5000));
        // The new number 77 stands right after the leading 5, which shows that the waiting event
        // was framed anew with the edited settings. The event sent without an answer comes first
        // again.
        QVERIFY(answering.frameTexts()[0].startsWith("5770 18"));
        QVERIFY(answering.frameTexts()[0].endsWith("E13001005"));
        QVERIFY(answering.frameTexts()[1].endsWith("E13101005"));
        QVERIFY(QTest::qWaitFor([&] { return relay.queuedEventCount("a") == 0; }, 5000));
        // Still the one frame from before the edit: the old address got nothing more once the new
        // settings were in force.
        QCOMPARE(silent.frameTexts().size(), 1);
    }

    void deletingForgetsTheReceiverEverywhere_data()
    {
        // Covers the three outcomes for the selection: it moves to the first receiver left, stays
        // where it is, or becomes empty with the list.
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<std::optional<QString>>("selectedAfter");
        QTest::newRow("the selected one: the first remaining is selected")
            << "b" << QStringList{"a", "b", "c"} << "b" << std::optional<QString>("a");
        QTest::newRow("another one: the selection stays")
            << "c" << QStringList{"a", "b", "c"} << "a" << std::optional<QString>("c");
        QTest::newRow("the last one: nothing is selected")
            << "a" << QStringList{"a"} << "a" << std::optional<QString>();
    }

    void deletingForgetsTheReceiverEverywhere()
    {
        QFETCH(QString, selected);
        QFETCH(QStringList, ids);
        QFETCH(QString, deleted);
        QFETCH(std::optional<QString>, selectedAfter);
        LoopbackConsole console;
        QList<ReceiverConfig> receivers;
        for (const QString& id : ids) {
            ReceiverConfig r = ReceiverBuilder::onLoopback(id, console.port());
            // Only the deleted one runs: the others would hold its address.
            r.enabled = id == deleted;
            receivers.append(r);
        }
        Engine engine(receivers);
        // Preferences kept under the receiver's id. They are filled before the engine is built, so
        // their absence at the end is the work of the deletion.
        const QStringList keys{relaykeys::cidOverrides(deleted), relaykeys::cidFallback(deleted),
                               relaykeys::serverObjects(deleted), relaykeys::localObjects(deleted),
                               relaykeys::registeredObjects(deleted)};
        for (const QString& key : keys)
            engine.prefs->setString(key, "[]");
        // A key of another id, to catch a deletion that clears more than its own receiver's
        // settings.
        engine.prefs->setString(relaykeys::cidOverrides("other"), "{}");
        RelayController& relay = engine.relay();
        relay.selectReceiver(selected);
        QVERIFY(QTest::qWaitFor([&] { return engine.connected(deleted); }, 5000));
        // Both folders must exist first; without this the checks for their absence at the end
        // would prove nothing.
        QVERIFY(QDir(engine.spoolFolder(deleted)).exists());
        QVERIFY(QDir(engine.reportFolder(deleted)).exists());

        // A running channel has to stop before its folders can go, so the test waits for the whole
        // operation and then looks at state, preferences and disk.
        QVERIFY(settled(relay.deleteReceiver(deleted)));
        QVERIFY(!relay.hasRunningChannel(deleted));
        const RelayState& state = engine.state();
        QStringList remaining = ids;
        remaining.removeAll(deleted);
        QStringList left;
        for (const ReceiverConfig& r : state.receivers)
            left.append(r.id);
        QCOMPARE(left, remaining);
        QCOMPARE(state.selectedReceiverId, selectedAfter);
        QVERIFY(!state.channelStatuses.contains(deleted));
        QVERIFY(!state.codeTables.contains(deleted));
        QVERIFY(!state.localObjectMappings.contains(deleted));
        QVERIFY(!state.registeredObjects.contains(deleted));
        QCOMPARE(ReceiverStore(*engine.prefs).loadReceivers().size(), remaining.size());
        for (const QString& key : keys)
            QVERIFY2(!engine.prefs->contains(key), qPrintable(key));
        QVERIFY(engine.prefs->contains(relaykeys::cidOverrides("other")));
        QVERIFY(!QFileInfo::exists(engine.spoolFolder(deleted)));
        QVERIFY(!QFileInfo::exists(engine.reportFolder(deleted)));
    }

    void anAddedReceiverIsSelectedStoredAndStartedWhenItCanRun()
    {
        LoopbackConsole console;
        Engine engine;
        RelayController& relay = engine.relay();
        QVERIFY(settled(relay.addReceiver(ReceiverBuilder::onLoopback("a", console.port()))));
        QCOMPARE(engine.state().selectedReceiverId, u"a");
        QVERIFY(relay.hasRunningChannel("a"));
        QVERIFY(QTest::qWaitFor([&] { return engine.connected("a"); }, 5000));

        // Points at the address receiver "a" already holds. Since it is switched off no start is
        // tried, so no error about a held channel appears either.
        ReceiverConfig off = ReceiverBuilder::onLoopback("b", console.port());
        off.enabled = false;
        QVERIFY(settled(relay.addReceiver(off)));
        QCOMPARE(engine.state().selectedReceiverId, u"b");
        QVERIFY(!relay.hasRunningChannel("b"));
        QCOMPARE(ReceiverStore(*engine.prefs).loadReceivers(),
                 (QList<ReceiverConfig>{ReceiverBuilder::onLoopback("a", console.port()), off}));
        QCOMPARE(engine.state().startError, std::nullopt);
    }

    void anObjectIsRegisteredOnceAndStored_data()
    {
        // Keys match without regard to case and surrounding spaces: " H1 " in renamed meets "h1"
        // in hub. Taking away {"H1", "12"} removes hub through its first key and byNumber through
        // its second, which leaves other.
        const RegisteredObject hub{{"h1"}, "Склад", "12"};
        const RegisteredObject renamed{{" H1 ", "h1#2"}, "Склад 2", "0012"};
        const RegisteredObject other{{"h2"}, "Аптека", "14"};
        const RegisteredObject byNumber{{"12"}, "Офис", "12"};
        using Objects = QList<RegisteredObject>;
        QTest::addColumn<Objects>("before");
        QTest::addColumn<RegisteredObject>("object");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<Objects>("after");
        QTest::newRow("the first for the receiver") << Objects{} << hub << true << Objects{hub};
        QTest::newRow("one that shares a key takes the earlier one's place, at the end")
            << Objects{hub, other} << renamed << true << Objects{other, renamed};
        QTest::newRow("taken away with every entry that shares a key")
            << Objects{hub, other, byNumber} << RegisteredObject{{"H1", "12"}, "", ""} << false
            << Objects{other};
        QTest::newRow("an unknown one taken away changes nothing")
            << Objects{hub} << other << false << Objects{hub};
    }

    void anObjectIsRegisteredOnceAndStored()
    {
        QFETCH(QList<RegisteredObject>, before);
        QFETCH(RegisteredObject, object);
        QFETCH(bool, registered);
        QFETCH(QList<RegisteredObject>, after);
        ReceiverConfig receiver = ReceiverBuilder::onLoopback("a", 9);
        receiver.enabled = false;
        Engine engine({receiver});
        // Saved before the first relay(), so the build loads these objects and the call under test
        // works on a filled list.
        RegisteredObjectsStore(*engine.prefs, "a").save(RegisteredObjects(before));
        RelayController& relay = engine.relay();
        const int changesBefore = engine.stateChanges;

        relay.setObjectRegistered(object, "a", registered);
        // Checked without waiting, as the change reaches both the state and the store before
        // setObjectRegistered returns.
        QCOMPARE(engine.state().registeredObjects.value("a").objects(), after);
        // Once, and not at all when nothing changed.
        QCOMPARE(engine.stateChanges, changesBefore + (after == before ? 0 : 1));
        QCOMPARE(RegisteredObjectsStore(*engine.prefs, "a").load().objects(), after);
    }

    void testingTheChannelNowSendsTheLinkTestAtOnce()
    {
        LoopbackConsole console;
        // The clock stands still in this test, so a second link test can come from testChannelNow
        // alone and not from the hourly schedule.
        ReceiverConfig tested = ReceiverBuilder::onLoopback("a", console.port());
        tested.testEnabled = true;
        Engine engine({tested});
        RelayController& relay = engine.relay();
        // The first test goes out right after connecting; the next one is an hour away.
        QVERIFY(
            QTest::qWaitFor([&] { return engine.state().statusFor("a").testsPassed == 1; }, 5000));
        relay.testChannelNow("a");
        QVERIFY(
            QTest::qWaitFor([&] { return engine.state().statusFor("a").testsPassed == 2; }, 5000));
        QCOMPARE(console.frameTexts().size(), 2);
        // A link test has no object of its own: number 0000, event 602, partition 00, zone 000.
        QVERIFY(console.frameTexts()[1].endsWith("0000E60200000"));
        // Link tests are no deliveries.
        QCOMPARE(spool::countRecords(engine.reportFolder("a")), 0);
    }

    void manualTestEventForAStoppedReceiverDoesNothing()
    {
        ReceiverConfig off = ReceiverBuilder::onLoopback("a", 9000);
        off.enabled = false;
        Engine engine({off});
        RelayController& relay = engine.relay();
        // Lets the queued starts run, so the receiver is not running because it is switched off
        // and not because its turn has not come.
        QTest::qWait(10);
        // Ends without an error and without a trace: no feed line, nothing queued, and not even a
        // queue folder created on disk.
        const QFuture<void> sent = relay.sendTestEvent("a", "1234", 130, false, 1, 5);
        QVERIFY(settled(sent));
        QVERIFY(engine.state().feed.isEmpty());
        QCOMPARE(relay.queuedEventCount("a"), 0);
        QVERIFY(!QFileInfo::exists(engine.spoolFolder("a")));
    }

    void aDeliveredManualTestEventIsMarkedButNotReported()
    {
        LoopbackConsole console;
        Engine engine({ReceiverBuilder::onLoopback("a", console.port())});
        RelayController& relay = engine.relay();
        QVERIFY(QTest::qWaitFor([&] { return engine.connected("a"); }, 5000));

        // The feed line as it is when the answer comes, once the record is committed: the loop
        // runs while the test waits for it, and the receiver may have acknowledged by then.
        QList<RelayFeedEntry> shown;
        // The continuation copies the feed when the future finishes. Reading it after settled()
        // would be too late, since an acknowledgement may have set deliveredAt in the meantime.
        const QFuture<void> sent = relay.sendTestEvent("a", "77", 602, true, 2, 3).then([&] {
            shown = engine.state().feed;
        });
        QVERIFY(settled(sent));
        QCOMPARE(shown.size(), 1);
        const RelayFeedEntry entry = shown.first();
        QCOMPARE(entry.title, u"Test event");
        QCOMPARE(entry.code, u"MANUAL_PROBE");
        QCOMPARE(entry.routings.size(), 1);
        QCOMPARE(entry.routings[0].receiverName, u"Пульт a");
        QVERIFY(entry.routings[0].event->id.startsWith("probe-"));
        QCOMPARE(entry.routings[0].event->description, u"Test event");
        QCOMPARE(entry.routings[0].deliveredAt, std::nullopt);

        // The mark arrives later through the existing feed entry: its routing is filled in when
        // the console acknowledges the frame.
        QVERIFY(QTest::qWaitFor(
            [&] { return engine.state().feed.first().routings[0].deliveredAt.has_value(); }, 5000));
        QCOMPARE(console.frameTexts().size(), 1);
        // Object "77" is padded to 0077, the true argument gives R in place of E, and code 602,
        // partition 2 and zone 3 become 602, 02 and 003.
        QVERIFY(console.frameTexts()[0].endsWith("0077R60202003"));
        // Unlike the spooled events of the other tests, a manual one leaves no record for upload,
        // although it was delivered.
        QCOMPARE(spool::countRecords(engine.reportFolder("a")), 0);
        QCOMPARE(relay.queuedEventCount("a"), 0);
    }

    void stopAllKeepsTheLastStatuses_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("nothing runs") << false;
        QTest::newRow("two run") << true;
    }

    void stopAllKeepsTheLastStatuses()
    {
        QFETCH(bool, running);
        LoopbackConsole first, second;
        QList<ReceiverConfig> receivers{ReceiverBuilder::onLoopback("a", first.port()),
                                        ReceiverBuilder::onLoopback("b", second.port())};
        for (ReceiverConfig& r : receivers)
            r.enabled = running;
        Engine engine(receivers);
        RelayController& relay = engine.relay();
        if (running) {
            QVERIFY(QTest::qWaitFor([&] { return engine.connected("a") && engine.connected("b"); },
                                    5000));
        } else {
            // With nothing running there is no channel to produce a status, so one with failures
            // is put in by hand; an empty map would also pass if stopping wiped the statuses.
            ChannelStatus last;
            last.failures = 3;
            last.lastError = QStringLiteral("No connection: refused");
            relay.setChannelStatus("a", last);
        }
        QTest::qWait(10);
        // Taken after the wait, so late changes from connecting do not count. The map is a copy
        // and keeps the values from before the stop.
        const QMap<QString, ChannelStatus> before = engine.state().channelStatuses;
        const int changes = engine.stateChanges;

        QVERIFY(settled(relay.stopAllReceivers()));
        QVERIFY(!relay.hasRunningChannel("a"));
        QVERIFY(!relay.hasRunningChannel("b"));
        QTest::qWait(10);
        // Stopping all differs from switching a receiver off, which resets its status to idle:
        // here even connected stays as it was, and listeners are not notified.
        QCOMPARE(engine.state().channelStatuses, before);
        QCOMPARE(engine.stateChanges, changes);
    }

    void aHeldChannelDoesNotStartAndLeavesTheHolderRunning()
    {
        LoopbackConsole console;
        // Both receivers point at one port. "a" comes first in the list and takes the channel; "b"
        // must be turned away without a second connection. As "b" is started last, its error is
        // the one left in startError.
        Engine engine({ReceiverBuilder::onLoopback("a", console.port()),
                       ReceiverBuilder::onLoopback("b", console.port())});
        // Created before the first relay(), because the refusal is logged during the starts that
        // the build queues.
        LogRecorder log;
        RelayController& relay = engine.relay();
        QVERIFY(QTest::qWaitFor([&] { return engine.connected("a"); }, 5000));

        QVERIFY(relay.hasRunningChannel("a"));
        QVERIFY(!relay.hasRunningChannel("b"));
        // The address as it appears in both messages; the port differs from run to run, so it is
        // filled in.
        const QString label = QStringLiteral("127.0.0.1:%1").arg(console.port());
        QCOMPARE(engine.state().startError,
                 QStringLiteral("Channel %1 is already held by receiver \"Пульт a\". Two links "
                                "writing to one address interleave, and the receiver sees frames "
                                "made of bytes from both.")
                     .arg(label));
        QCOMPARE(log.matching(QStringLiteral("не запущена")),
                 QStringList{QStringLiteral("Связка «Пульт b» не запущена: канал %1 уже занят "
                                            "приёмником «Пульт a»")
                                 .arg(label)});
        QCOMPARE(console.connections(), 1);
        QVERIFY(!engine.state().receiverStarting);
    }

    // The engine's startError is the last start's: the next receiver that starts clears it.
    // Why a receiver did not start stays in its own status until it starts or is switched off.
    void aStartErrorStaysWithItsReceiver()
    {
        LoopbackConsole console;
        // The failing receiver is first in the list on purpose: the start of "good" then follows
        // and clears the engine's startError, while the reason stays in the status of "bad".
        ReceiverConfig unknown = ReceiverBuilder::onLoopback("bad", 9000);
        unknown.protocolId = QStringLiteral("ademco-685");
        Engine engine({unknown, ReceiverBuilder::onLoopback("good", console.port())});
        RelayController& relay = engine.relay();
        QVERIFY(QTest::qWaitFor([&] { return engine.connected("good"); }, 5000));

        QCOMPARE(engine.state().startError, std::nullopt);
        QCOMPARE(engine.state().statusFor("bad").lastError, u"Unknown protocol ademco-685");
        QCOMPARE(engine.state().statusFor("good").lastError, std::nullopt);

        QVERIFY(settled(relay.setReceiverEnabled("bad", false)));
        QCOMPARE(engine.state().statusFor("bad"), ChannelStatus::idle());
    }

    void aStartThatCannotGoOnSaysWhy_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<bool>("blockQueue");
        QTest::addColumn<QString>("startError");
        QTest::addColumn<QString>("logLine");
        // Two spaces stand for an address that is filled in but blank; it is refused like an empty
        // one.
        ReceiverConfig noHost = ReceiverBuilder::onLoopback("r", 9000);
        noHost.host = QStringLiteral("  ");
        QTest::newRow("no address") << noHost << false << "Check the destination address"
                                    << "Связка «Пульт r» не запущена: Проверьте адрес получателя";
        ReceiverConfig unknown = ReceiverBuilder::onLoopback("r", 9000);
        unknown.protocolId = QStringLiteral("ademco-685");
        QTest::newRow("unknown protocol")
            << unknown << false << "Unknown protocol ademco-685"
            << "Связка «Пульт r» не запущена: Неизвестный протокол ademco-685";
        // The message names U+0001, written as a code point since the character itself would not
        // show, and not the letter before it. The log line starts with the type of the exception
        // instead of this text.
        ReceiverConfig unframable = ReceiverBuilder::onLoopback("r", 9000);
        unframable.lineNumber = QStringLiteral("ä\x01");
        QTest::newRow("settings no frame can carry")
            << unframable << false
            << "The line number contains «U+0001», which cannot be sent in a frame; use digits"
            << "Связка «Пульт r» не запущена: FrameSettingsException";
        // Stored before the rule or edited by hand: it would write nothing but keepalives.
        ReceiverConfig flooding = ReceiverBuilder::onLoopback("r", 9000);
        flooding.keepaliveEnabled = true;
        flooding.keepaliveInterval = std::chrono::seconds(0);
        QTest::newRow("a keepalive every 0 s")
            << flooding << false << "The keepalive interval is 15 to 300 s, not 0"
            << "Связка «Пульт r» не запущена: Интервал пинга канала — от 15 до 300 с, а задано 0";
        // The texts end in a colon because what follows depends on the system; the test compares
        // beginnings for this reason. build() is spelled out so that the cell holds a
        // ReceiverConfig, the type declared for the column.
        QTest::newRow("queue unavailable") << ReceiverBuilder::onLoopback("r", 9000).build() << true
                                           << "The queue is unavailable: "
                                           << "Связка «Пульт r» не запущена: Очередь недоступна: ";
    }

    void aStartThatCannotGoOnSaysWhy()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(bool, blockQueue);
        QFETCH(QString, startError);
        QFETCH(QString, logLine);
        Engine engine;
        if (blockQueue) {
            // A file where the folder of all queues goes defeats it, also for root.
            QFile blocker(engine.support.filePath("cms_queue"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // The engine is built before the recorder exists, so the single warning expected below
        // belongs to startReceiver and not to the build.
        RelayController& relay = engine.relay();
        LogRecorder log;
        // Called directly with a receiver that is not in the stored list. The refusal is complete
        // when the call returns, so the checks need no wait.
        relay.startReceiver(receiver);

        QVERIFY(!relay.hasRunningChannel("r"));
        QVERIFY(engine.state().startError.has_value());
        QVERIFY2(engine.state().startError->startsWith(startError),
                 qPrintable(*engine.state().startError));
        QVERIFY(!engine.state().receiverStarting);
        // The receiver's own status says it too, for its tile.
        QCOMPARE(engine.state().statusFor("r").lastError, engine.state().startError);
        QVERIFY(!engine.state().statusFor("r").running);
        // One failed start gives one warning; the recorded lines are printed if the wording
        // differs.
        QCOMPARE(log.at(AppLogger::Level::warning).size(), 1);
        QVERIFY2(log.at(AppLogger::Level::warning).first().startsWith(logLine),
                 qPrintable(log.lines.join('\n')));
        // A start that fails leaves no report folder behind, whichever step refused it.
        QVERIFY(!QFileInfo::exists(engine.reportFolder("r")));
    }

    void aRepeatedlyRefusedEventLeavesTheQueueOnlyOnceReported_data()
    {
        QTest::addColumn<bool>("reportsUsable");
        QTest::newRow("into the reports") << true;
        QTest::newRow("no report log: it stays queued") << false;
    }

    void aRepeatedlyRefusedEventLeavesTheQueueOnlyOnceReported()
    {
        QFETCH(bool, reportsUsable);
        LoopbackConsole refusing(kNakByte);
        Engine engine({ReceiverBuilder::onLoopback("a", refusing.port())});
        if (!reportsUsable) {
            // A file in place of the folder that holds the reports makes them impossible to write,
            // while the queue beside it keeps working. The file stays on disk after blocker goes
            // out of scope.
            QFile blocker(engine.support.filePath("cms_reports"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        engine.spoolEvents("a", {eventWithId("j-1")});
        RelayController& relay = engine.relay();
        const int refusals = ChannelSession::refusalsBeforeSetAside;
        // Each refusal backs off; moving the clock on ends each wait at once.
        for (int sent = 1; sent <= refusals; ++sent) {
            QVERIFY(QTest::qWaitFor([&] { return refusing.frameTexts().size() >= sent; }, 5000));
            QTest::qWait(10);
            if (sent < refusals)
                engine.time->advanceMs(60'000);
        }
        QTest::qWait(20);
        if (reportsUsable) {
            QCOMPARE(relay.queuedEventCount("a"), 0);
            // A second log object over the same folder reads what is really on disk, independent
            // of the engine's own.
            DeliveryReportLog reports(engine.reportFolder("a"), *engine.time);
            const QList<StoredDeliveryReport> stored = reports.readPending();
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored[0].report.journalEntryId, u"j-1");
            // The report counts the attempts, one for each refused frame, and carries the refusal
            // that marks the event as not accepted.
            QCOMPARE(stored[0].report.attempts, refusals);
            QVERIFY(stored[0].report.refusal.has_value());
        } else {
            // Without a place for the report the event must not vanish: it stays in the queue
            // although the number of refusals has been reached.
            QCOMPARE(relay.queuedEventCount("a"), 1);
        }
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the code moc generates for it has to be included
// here, after the class definition.
ZT_TEST_MAIN(RelayControllerTest)
#include "RelayControllerTest.moc"
