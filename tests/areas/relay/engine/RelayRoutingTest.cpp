/*
 * Checks how a journal entry is routed to the receivers: which of them queue it, what the feed
 * line says for each, how codes are counted, and what happens when a queue cannot be written.
 * RoutingEngine holds the preferences, a fake clock and a temporary spool folder, and builds the
 * controller on first use, so a test can still prepare its stores before that. FrameSink plays the
 * receiver at the far end. Most tests wait until the channels run, route entries and then call
 * endTurn(), because the commit and the report of queued entries happen in a posted call.
 */
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/JournalForwarding.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "areas/relay/store/ReceiverCodeTableStore.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RegisteredObjectsStore.h"
#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/support/TestReceiver.h"
#include "l10n/AppTexts.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace zt;
using namespace zt::testing;

namespace relay_routing_test {

// A receiver on loopback that takes Sur-Gard frames and acknowledges them, or keeps silent, so
// that what was queued stays queued.
struct FrameSink : TestReceiver
{
    // 0x06 is the ASCII acknowledge byte. A silent sink still accepts the connection, so its
    // channel counts as running while the events stay in the queue.
    explicit FrameSink(bool acknowledge) : TestReceiver(Framing::surgard)
    {
        replyWithByte(acknowledge ? '\x06' : 0);
    }
};

QJsonObject routedPayload(const QString& text)
{
    return jsonObject(text.toUtf8());
}

// The entry names hub "H1" while RoutingEngine registers "h1", so each test that queues it also
// relies on hub ids matching regardless of case.
const QString kRoutedFire = QStringLiteral("{\"id\": \"j-1\", \"eventCode\": \"ALARM_FIRE\", "
                                           "\"hubId\": \"H1\", \"objectNumber\": \"12\", "
                                           "\"event\": \"Пожар\"}");

// The engine over in-memory preferences, a fake clock and a temporary support folder; each
// receiver forwards hub H1 unless it says otherwise.
struct RoutingEngine
{
    // Receivers listed in unregistered get no registered object, which makes them refuse an entry.
    // Everything is written to the preferences here, before the engine exists to read it.
    explicit RoutingEngine(const QList<ReceiverConfig>& receivers = {},
                           const QStringList& unregistered = {})
    {
        ReceiverStore(*prefs).saveReceivers(receivers);
        for (const ReceiverConfig& r : receivers) {
            if (!unregistered.contains(r.id))
                RegisteredObjectsStore(*prefs, r.id)
                    .save(RegisteredObjects(
                        {RegisteredObject{{QStringLiteral("h1")}, "Склад", "12"}}));
        }
    }
    ~RoutingEngine() { scope.reset(); }

    // Builds the scope on the first call and reuses it afterwards. Until then a test may still
    // write to prefs or set make; after that call, make has no effect on the scope in use.
    ProviderScope& providers()
    {
        if (!scope) {
            QList<ProviderOverride> overrides{preferenceStoreProvider.overrideWithValue(prefs),
                                              timeSourceProvider.overrideWithValue(time),
                                              appSupportFolderProvider.overrideWithValue(
                                                  std::make_shared<QString>(support.path()))};
            // An empty make leaves the real controller in place.
            if (make)
                overrides.append(relayControllerProvider.overrideWith(make));
            scope = std::make_unique<ProviderScope>(overrides);
        }
        return *scope;
    }
    RelayController& relay() { return providers().notifier(relayControllerProvider); }
    const RelayState& state() { return relay().state(); }
    // Asking for the relay builds the engine if it does not exist yet, so the first poll of a
    // waiting test is also what starts the channels.
    bool running(const QStringList& ids)
    {
        for (const QString& id : ids) {
            if (!relay().hasRunningChannel(id))
                return false;
        }
        return true;
    }
    QString spoolFolder(const QString& id) const { return spool::spoolFolder(support.path(), id); }

    std::function<std::shared_ptr<RelayController>()> make;
    QTemporaryDir support;
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<PreferenceStore> prefs = PreferenceStore::inMemory();
    std::unique_ptr<ProviderScope> scope;
};

// The records routed in a turn are committed from a call posted to the loop, and only then is
// what became of the entries told: this runs what the turn posted.
void endTurn()
{
    // Delivers what has been posted so far and returns. It does not wait, so anything that depends
    // on the network or on a later moment still needs QTest::qWaitFor or QTRY_COMPARE.
    QCoreApplication::sendPostedEvents();
}

// The zone goes into both the id and zoneNum, as arg() fills every %1: zone 2 gives "j-2" with
// zone 2. Different zones are different events, while the same zone twice is a repeat.
QJsonObject fireInZone(int zone)
{
    return jsonObject(QStringLiteral("{\"id\": \"j-%1\", \"eventCode\": \"ALARM_FIRE\", "
                                     "\"hubId\": \"H1\", \"objectNumber\": \"12\", "
                                     "\"zoneNum\": %1, \"event\": \"Пожар\"}")
                          .arg(zone)
                          .toUtf8());
}

// Each routing as "name: note" (or "queued"), "+event" when an event was handed over.
QStringList outcomes(const RelayFeedEntry& entry)
{
    QStringList out;
    for (const ReceiverRouting& routing : entry.routings)
        out.append(routing.receiverName + QStringLiteral(": ") +
                   routing.note.value_or(QStringLiteral("queued")) +
                   (routing.event ? QStringLiteral(" +event") : QString()));
    return out;
}

} // namespace relay_routing_test

using namespace relay_routing_test;

class RelayRoutingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Notes are compared as English text, so the texts are set before each test and put back after
    // it.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Each receiver stands for a different outcome: a takes the entry, b is disabled, c has port 0
    // and no running channel, d has the code switched off, and e is disabled as well but reports
    // the missing object, which shows that this check comes before the one for being disabled.
    void everyReceiverGetsItsRoutingAndTheCodeCountsOnce()
    {
        FrameSink acking(true), silent(false);
        RoutingEngine engine({ReceiverBuilder::onLoopback("a", acking.port()),
                              ReceiverBuilder::onLoopback("b", silent.port()).enabled(false),
                              ReceiverBuilder::onLoopback("c", 0),
                              ReceiverBuilder::onLoopback("d", silent.port()),
                              ReceiverBuilder::onLoopback("e", silent.port()).enabled(false)},
                             {"e"});
        ReceiverCodeTable noFire;
        // E110, the usual rule for a fire, but disabled. It is saved before the first call that
        // builds the engine, so the controller starts with it.
        noFire.overrides.insert(QStringLiteral("ALARM_FIRE"), CidCodeRule{110, false, false});
        ReceiverCodeTableStore(*engine.prefs, "d").save(noFire);
        // Waiting for the others would time out: b and e are disabled, and c never gets a channel.
        QVERIFY(QTest::qWaitFor([&] { return engine.running({"a", "d"}); }, 5000));
        const QDateTime routedAt = engine.time->now();

        engine.relay().routeEvent(routedPayload(kRoutedFire));
        endTurn();

        QCOMPARE(engine.state().feed.size(), 1);
        // A copy, since the feed line is updated later when the delivery is confirmed.
        const RelayFeedEntry entry = engine.state().feed.first();
        QCOMPARE(outcomes(entry),
                 (QStringList{"Пульт a: queued +event", "Пульт b: Disabled",
                              "Пульт c: The channel is not running",
                              "Пульт d: Code ALARM_FIRE is not forwarded per the CID table",
                              "Пульт e: No object is registered for forwarding"}));
        QCOMPARE(entry.title, u"Пожар");
        QCOMPARE(entry.code, u"ALARM_FIRE");
        QCOMPARE(entry.time, routedAt);
        // One entry is one count, however many receivers it was routed to.
        const QMap<QString, int> once{{QStringLiteral("ALARM_FIRE"), 1}};
        QCOMPARE(engine.state().observedCodes, once);
        // Saved a moment later, once for a burst of entries.
        QVERIFY(CidCatalogStore(*engine.prefs).loadObserved().isEmpty());
        engine.time->advanceMs(RelayController::observedSaveDelayMs);
        QTRY_COMPARE(CidCatalogStore(*engine.prefs).loadObserved(), once);

        // The receiver takes it, and the feed line says so for that receiver only.
        QVERIFY(QTest::qWaitFor(
            [&] { return engine.state().feed.first().routings[0].deliveredAt.has_value(); }, 5000));
        QCOMPARE(acking.frameTexts().size(), 1);
        // Object number 12 is padded to 0012, E110 is the event, and the zeros after it are the
        // partition and zone, which this entry does not give.
        QVERIFY(acking.frameTexts()[0].endsWith("0012E11000000"));
        for (const ReceiverRouting& routing : engine.state().feed.first().routings.mid(1))
            QCOMPARE(routing.deliveredAt, std::nullopt);
        // Receivers b, d and e all point at this sink, so its silence shows that a refused entry
        // is not sent to any of them.
        QCOMPARE(silent.frameTexts().size(), 0);
    }

    void aRoutedEntryReplacesTheStateOnce_data()
    {
        QTest::addColumn<int>("receivers");
        QTest::newRow("one receiver") << 1;
        QTest::newRow("three receivers") << 3;
    }

    void aRoutedEntryReplacesTheStateOnce()
    {
        QFETCH(int, receivers);
        // One sink each: two receivers on one address would not both start.
        std::vector<std::unique_ptr<FrameSink>> sinks;
        QList<ReceiverConfig> list;
        QStringList ids;
        for (int i = 0; i < receivers; ++i) {
            sinks.push_back(std::make_unique<FrameSink>(false));
            // The ids run "a", "b", "c", one for each sink.
            ids.append(QString(QChar(u'a' + i)));
            list.append(ReceiverBuilder::onLoopback(ids.last(), sinks.back()->port()));
        }
        RoutingEngine engine(list);
        QVERIFY(QTest::qWaitFor([&] { return engine.running(ids); }, 5000));
        int replacements = 0;
        // Subscribed after the channels are running, so the state changes of their start are not
        // in the count.
        Subscription counted = engine.providers().listen(
            relayControllerProvider,
            [&replacements](const RelayState&, const RelayState&) { ++replacements; });

        engine.relay().routeEvent(routedPayload(kRoutedFire));
        endTurn();

        // Each channel's new queue size, the code's count and the feed line, all in one.
        QCOMPARE(replacements, 1);
        QCOMPARE(engine.state().feed.size(), 1);
        QCOMPARE(engine.state().observedCodes.value("ALARM_FIRE"), 1);
        // The silent sinks confirm nothing, so the entry is still in each queue.
        for (const QString& id : ids)
            QCOMPARE(engine.state().statusFor(id).queueSize, 1);
        counted.cancel();
    }

    // The repeat is recognised in each receiver's own queue. It gets a feed line of its own but
    // adds no second event to a queue, and the disabled receiver reports the same note both times.
    void theSameEntryTwiceIsADuplicateWhereverTheFirstWasQueued()
    {
        FrameSink first(false), second(false);
        RoutingEngine engine({ReceiverBuilder::onLoopback("a", first.port()),
                              ReceiverBuilder::onLoopback("b", second.port()),
                              ReceiverBuilder::onLoopback("c", first.port()).enabled(false)});
        QVERIFY(QTest::qWaitFor([&] { return engine.running({"a", "b"}); }, 5000));
        RelayController& relay = engine.relay();

        relay.routeEvent(routedPayload(kRoutedFire));
        relay.routeEvent(routedPayload(kRoutedFire));
        endTurn();

        // The newest entry comes first: index 1 is the first routing and index 0 is the repeat.
        QCOMPARE(engine.state().feed.size(), 2);
        QCOMPARE(
            outcomes(engine.state().feed[1]),
            (QStringList{"Пульт a: queued +event", "Пульт b: queued +event", "Пульт c: Disabled"}));
        QCOMPARE(outcomes(engine.state().feed[0]),
                 (QStringList{"Пульт a: Duplicate — already queued +event",
                              "Пульт b: Duplicate — already queued +event", "Пульт c: Disabled"}));
        // Codes are counted per routed entry, so the duplicate counts as well.
        QCOMPARE(engine.state().observedCodes.value("ALARM_FIRE"), 2);
        QCOMPARE(relay.queuedEventCount("a"), 1);
        QCOMPARE(relay.queuedEventCount("b"), 1);
    }

    // The entries of one turn share one commit: before it nothing of them is counted, sent or
    // told; after it the state is replaced once for all of them. A sync that fails, here because
    // a's folder is gone, leaves nothing of any entry of the turn in any receiver's queue, and
    // the same entries are queued on a later turn.
    void theEntriesOfOneTurnAreToldOnceTheirOneCommitHasRun_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("syncFails");
        QTest::newRow("one entry") << 1 << false;
        QTest::newRow("three entries") << 3 << false;
        QTest::newRow("one entry, the sync fails") << 1 << true;
        QTest::newRow("three entries, the sync fails") << 3 << true;
    }

    void theEntriesOfOneTurnAreToldOnceTheirOneCommitHasRun()
    {
        QFETCH(int, entries);
        QFETCH(bool, syncFails);
        FrameSink first(false), second(false);
        RoutingEngine engine({ReceiverBuilder::onLoopback("a", first.port()),
                              ReceiverBuilder::onLoopback("b", second.port())});
        QVERIFY(QTest::qWaitFor([&] { return engine.running({"a", "b"}); }, 5000));
        RelayController& relay = engine.relay();
        int replacements = 0;
        Subscription counted = engine.providers().listen(
            relayControllerProvider,
            [&replacements](const RelayState&, const RelayState&) { ++replacements; });
        LogRecorder log;

        // Each pass uses another zone; equal entries would be taken as repeats and leave fewer
        // files than the checks below expect.
        for (int i = 0; i < entries; ++i)
            relay.routeEvent(fireInZone(i));

        // Written and renamed, but neither counted nor handed to a channel, and nothing told.
        for (const QString& id : {QStringLiteral("a"), QStringLiteral("b")}) {
            QCOMPARE(int(QDir(engine.spoolFolder(id)).entryList(QDir::Files).size()), entries);
            QCOMPARE(relay.queuedEventCount(id), 0);
            QCOMPARE(engine.state().statusFor(id).queueSize, 0);
        }
        QCOMPARE(replacements, 0);
        QVERIFY(engine.state().feed.isEmpty());
        // Removed between writing the files and the commit, so it is the sync that fails here and
        // not the write. The folder of b is left untouched on purpose.
        if (syncFails)
            QVERIFY(QDir(engine.spoolFolder("a")).removeRecursively());

        endTurn();

        // One replacement for the whole turn, also when the commit failed: the entries are shown
        // and counted either way.
        QCOMPARE(replacements, 1);
        QCOMPARE(engine.state().feed.size(), entries);
        QCOMPARE(engine.state().observedCodes.value("ALARM_FIRE"), entries);
        for (const RelayFeedEntry& entry : engine.state().feed) {
            QCOMPARE(entry.routings.size(), 2);
            for (const ReceiverRouting& routing : entry.routings) {
                // A failed sync shows as a note without an event at both receivers, b included,
                // although nothing was wrong with its own folder.
                if (syncFails) {
                    QCOMPARE(routing.event, std::nullopt);
                    QVERIFY2(routing.note->startsWith("The queue is unavailable: "),
                             qPrintable(*routing.note));
                } else {
                    QVERIFY(routing.event);
                    QCOMPARE(routing.note, std::nullopt);
                }
            }
        }
        const int queued = syncFails ? 0 : entries;
        for (const QString& id : {QStringLiteral("a"), QStringLiteral("b")}) {
            QCOMPARE(relay.queuedEventCount(id), queued);
            QCOMPARE(engine.state().statusFor(id).queueSize, queued);
        }
        // With a failed sync the files already written for b are taken away again. Left there,
        // they would be queued events that the feed reports as refused.
        QCOMPARE(int(QDir(engine.spoolFolder("b")).entryList(QDir::Files).size()), queued);
        // One log line per receiver and entry: three entries that fail at two receivers give six.
        QCOMPARE(log.matching("не приняла событие").size(), syncFails ? 2 * entries : 0);
        if (!syncFails)
            return;

        // Forgotten with their records: the same entries are no repeats on the next turn.
        QVERIFY(QDir().mkpath(engine.spoolFolder("a")));
        for (int i = 0; i < entries; ++i)
            relay.routeEvent(fireInZone(i));
        endTurn();
        // The new lines are at the front of the feed, so the first indexes are this turn's entries
        // and the failed ones follow behind them. A note about a duplicate here would mean that
        // the lost events were still remembered.
        for (int i = 0; i < entries; ++i)
            QCOMPARE(outcomes(engine.state().feed[i]),
                     (QStringList{"Пульт a: queued +event", "Пульт b: queued +event"}));
        QCOMPARE(relay.queuedEventCount("a"), entries);
        QCOMPARE(relay.queuedEventCount("b"), entries);
        counted.cancel();
    }

    // An entry whose event repeats one staged earlier in the turn is a duplicate, and is lost
    // with it when the turn's sync fails.
    void aRepeatWithinTheTurnSharesTheFateOfItsFirst_data()
    {
        QTest::addColumn<bool>("syncFails");
        QTest::addColumn<QString>("repeat");
        QTest::newRow("committed") << false << "Пульт a: Duplicate — already queued +event";
        // Compared as a beginning, because the reason that follows is not fixed.
        QTest::newRow("the sync fails") << true << "Пульт a: The queue is unavailable: ";
    }

    void aRepeatWithinTheTurnSharesTheFateOfItsFirst()
    {
        QFETCH(bool, syncFails);
        QFETCH(QString, repeat);
        FrameSink sink(false);
        RoutingEngine engine({ReceiverBuilder::onLoopback("a", sink.port())});
        QVERIFY(QTest::qWaitFor([&] { return engine.running({"a"}); }, 5000));

        // The same zone twice, so both calls carry the same event within one turn, before anything
        // is committed.
        engine.relay().routeEvent(fireInZone(1));
        engine.relay().routeEvent(fireInZone(1));
        if (syncFails)
            QVERIFY(QDir(engine.spoolFolder("a")).removeRecursively());
        endTurn();

        QCOMPARE(engine.state().feed.size(), 2);
        // Index 0 is the later of the two, the repeat.
        QVERIFY2(outcomes(engine.state().feed[0]).first().startsWith(repeat),
                 qPrintable(outcomes(engine.state().feed[0]).first()));
        // The repeat adds nothing to the queue, so a committed turn leaves one event and a failed
        // one leaves none.
        QCOMPARE(engine.relay().queuedEventCount("a"), syncFails ? 0 : 1);
    }

    void theCountedCodeIsTheCidKeyElseTheEventCode_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("note");
        // "cid" wins over "eventCode" and is counted in upper case, r401 as R401.
        QTest::newRow("cid key first")
            << "{\"cid\": \"r401\", \"eventCode\": \"armed\", \"hubId\": \"H1\"}"
            << "R401"
            << "No object is registered for forwarding";
        // Surrounding spaces are removed as well, so " alarm_fire " is counted as ALARM_FIRE.
        QTest::newRow("event code in upper case")
            << "{\"eventCode\": \" alarm_fire \", \"hubId\": \"H1\"}"
            << "ALARM_FIRE"
            << "No object is registered for forwarding";
        // UNKNOWN is counted and shown like a code, but for forwarding it is treated as if no code
        // had been sent.
        QTest::newRow("the back end's unknown code")
            << "{\"eventCode\": \"UNKNOWN\", \"hubId\": \"H1\"}"
            << "UNKNOWN"
            << "The backend did not send an event code";
        QTest::newRow("no code at all: nothing is counted")
            << "{\"event\": \"Без кода\", \"hubId\": \"H1\"}"
            << ""
            << "The backend did not send an event code";
    }

    void theCountedCodeIsTheCidKeyElseTheEventCode()
    {
        QFETCH(QString, payload);
        QFETCH(QString, code);
        QFETCH(QString, note);
        // Refused by both receivers, which register nothing: the entry still counts and shows.
        RoutingEngine engine({ReceiverBuilder::onLoopback("a", 0),
                              ReceiverBuilder::onLoopback("b", 0).enabled(false)},
                             {"a", "b"});
        // Stored before the engine is built, so counting continues from 4 instead of starting
        // again at zero.
        CidCatalogStore(*engine.prefs).saveObserved({{QStringLiteral("R401"), 4}});

        // No endTurn() follows: neither receiver stages anything, so there is no commit to wait
        // for and the feed line is there when the call returns.
        engine.relay().routeEvent(routedPayload(payload));

        QCOMPARE(engine.state().feed.size(), 1);
        const RelayFeedEntry& entry = engine.state().feed.first();
        QCOMPARE(outcomes(entry), (QStringList{"Пульт a: " + note, "Пульт b: " + note}));
        QMap<QString, int> counts{{QStringLiteral("R401"), 4}};
        if (!code.isEmpty()) {
            QCOMPARE(entry.code, code);
            // The R401 row raises 4 to 5; another code starts at 1 beside the unchanged R401.
            ++counts[code];
        } else {
            QCOMPARE(entry.code, std::nullopt);
        }
        QCOMPARE(engine.state().observedCodes, counts);
        // Counts still waiting for their save reach the preferences when the engine ends.
        engine.scope.reset();
        QCOMPARE(CidCatalogStore(*engine.prefs).loadObserved(), counts);
    }

    // With no receiver there is nothing to route to, and the entry is dropped before it is shown
    // or counted.
    void withoutReceiversAnEntryLeavesNoTrace()
    {
        RoutingEngine engine;
        engine.relay().routeEvent(routedPayload(kRoutedFire));
        QVERIFY(engine.state().feed.isEmpty());
        QVERIFY(engine.state().observedCodes.isEmpty());
        QVERIFY(!engine.prefs->contains(relaykeys::cidObserved));
    }

    // Here the write itself fails, before the commit. Unlike a failed sync, which takes back the
    // whole turn, this affects one receiver: b keeps its event and the code is still counted.
    void aQueueThatCannotBeWrittenCostsOnlyItsReceiver()
    {
        FrameSink first(false), second(false);
        RoutingEngine engine({ReceiverBuilder::onLoopback("a", first.port()),
                              ReceiverBuilder::onLoopback("b", second.port())});
        QVERIFY(QTest::qWaitFor([&] { return engine.running({"a", "b"}); }, 5000));
        // A file where a's queue folder was defeats every write into it, also for root.
        QVERIFY(QDir(engine.spoolFolder("a")).removeRecursively());
        // Opening the file for writing creates it under the folder's name, so no spool file can be
        // created below that path.
        QFile blocker(engine.spoolFolder("a"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LogRecorder log;

        engine.relay().routeEvent(routedPayload(kRoutedFire));
        endTurn();

        QCOMPARE(engine.state().feed.size(), 1);
        const RelayFeedEntry entry = engine.state().feed.first();
        QCOMPARE(entry.routings.size(), 2);
        QCOMPARE(entry.routings[0].event, std::nullopt);
        // The note goes on with a path inside the queue folder, which tells the user which file
        // could not be written.
        QVERIFY2(entry.routings[0].note->startsWith(
                     "The queue is unavailable: " + engine.spoolFolder("a") + "/"),
                 qPrintable(*entry.routings[0].note));
        QCOMPARE(outcomes(entry).at(1), u"Пульт b: queued +event");
        const QStringList refused = log.matching("не приняла событие");
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused[0].startsWith("Очередь «Пульт a» не приняла событие: "));
        // Levels and lines are parallel lists, so the position of the line gives its level.
        QCOMPARE(log.levels.at(log.lines.indexOf(refused[0])), AppLogger::Level::error);
        QCOMPARE(engine.state().observedCodes.value("ALARM_FIRE"), 1);
        QCOMPARE(engine.relay().queuedEventCount("b"), 1);
    }

    void onlyAnObjectPayloadIsForwarded_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("routed");
        QTest::newRow("no payload") << "{\"type\": \"JOURNAL_ENTRY_CREATED\"}" << false;
        QTest::newRow("a text") << "{\"payload\": \"ALARM_FIRE\"}" << false;
        QTest::newRow("a list") << "{\"payload\": [{\"eventCode\": \"ALARM_FIRE\"}]}" << false;
        QTest::newRow("null") << "{\"payload\": null}" << false;
        QTest::newRow("an object") << "{\"payload\": {\"eventCode\": \"ARMED\"}}" << true;
        QTest::newRow("relay-only: forwarded all the same")
            << "{\"payload\": {\"eventCode\": \"ARMED\", \"relayOnly\": true}}" << true;
    }

    void onlyAnObjectPayloadIsForwarded()
    {
        QFETCH(QString, message);
        QFETCH(bool, routed);
        // One disabled receiver is enough: it refuses the entry, but the refusal still makes a
        // feed line. With no receiver at all, a forwarded entry would look the same as one that
        // was dropped.
        RoutingEngine engine({ReceiverBuilder::onLoopback("a", 0).enabled(false)});
        forwardJournalEntry(engine.providers(), routedPayload(message));
        // Refused by the disabled receiver without a commit, so the result can be read without
        // endTurn().
        QCOMPARE(engine.state().feed.size(), routed ? 1 : 0);
        QCOMPARE(engine.state().observedCodes.contains("ARMED"), routed);
    }

    void anEngineThatCannotBeReadIsLoggedNotThrown()
    {
        RoutingEngine engine;
        // Set before providers() is first called, so the scope is built with this factory and
        // reading the controller throws.
        engine.make = []() -> std::shared_ptr<RelayController> {
            throw std::runtime_error("no engine");
        };
        LogRecorder log;
        // The payload is an object on purpose: another kind would be turned away without the
        // engine being needed. An exception that escaped this call would end the test as a
        // failure.
        forwardJournalEntry(engine.providers(), routedPayload("{\"payload\": {\"id\": \"j-1\"}}"));
        QCOMPARE(log.at(AppLogger::Level::warning),
                 QStringList{"Модуль интеграции не принял событие: no engine"});
    }
};

ZT_TEST_MAIN(RelayRoutingTest)
#include "RelayRoutingTest.moc"
