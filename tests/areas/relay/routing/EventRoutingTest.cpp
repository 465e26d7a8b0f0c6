/*
 * Runs routeToReceivers with replaced steps and checks the feed entry it returns. For each enabled
 * receiver with a registered object, a payload is translated and then offered to the queue; the
 * outcome lands in that receiver's routing as an event, a note or both. The tests wrap the default
 * translation, so real translation still runs, but replace the queue entirely. Smaller cases cover
 * feedTitleOf and translationContextFor. The current texts are shared global state, which init and
 * cleanup set around each run.
 */
#include "areas/relay/routing/EventRouting.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "base/Failure.h"
#include "l10n/AppTexts.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <stdexcept>

using namespace zt;
using namespace zt::testing;

namespace event_routing_test {

// Three receivers that each forward hub H1's events.
RelayState threeReceivers()
{
    RelayState state;
    for (const QString& id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        state.receivers.append(ReceiverBuilder(id).named());
        // The key is lower-case h1 while the payloads say H1, so these cases also rely on hub ids
        // matching regardless of case. Without this registration a receiver would get just the
        // note that no object is registered.
        state.registeredObjects.insert(
            id, RegisteredObjects({RegisteredObject{{QStringLiteral("h1")}, "Склад", "12"}}));
    }
    return state;
}

// Carries its own id, so the translated event keeps j-1 and none has to be composed. ALARM_FIRE
// translates to code 110 with no rules set up.
const char* const kFireFromH1 =
    R"({"id": "j-1", "eventCode": "ALARM_FIRE", "hubId": "H1", "objectNumber": "12"})";

// Which step breaks down, and how.
enum class Breaks
{
    translation,
    queue
};
enum class Throws
{
    runtime,
    failure,
    spool
};

// Stands for a failure with a message of its own. The third text is the one expected in the note
// and the log; the first two must not appear there.
class DamagedTable : public Failure
{
public:
    DamagedTable() : Failure("DamagedTable", "technical", "The code table is damaged") {}
};

// Has to throw on every path because it is declared noreturn. The runtime case therefore breaks
// out to the throw after the switch, which also catches a value outside the enumerators.
[[noreturn]] void throwAs(Throws kind)
{
    switch (kind) {
    case Throws::failure:
        throw DamagedTable();
    case Throws::spool:
        throw SpoolException("/q/c/1.json.tmp: No space left on device");
    case Throws::runtime:
        break;
    }
    throw std::runtime_error("index out of range");
}

} // namespace event_routing_test

using namespace event_routing_test;

// Qt requires this macro outside any namespace, so it stands after the namespace closes and uses
// the full type names. It lets the enums travel through addColumn and QFETCH.
Q_DECLARE_METATYPE(event_routing_test::Breaks)
Q_DECLARE_METATYPE(event_routing_test::Throws)

class EventRoutingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. The notes below are expected in English because of
    // it, while the expected log lines are Russian regardless.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The rows place the fault at the first, middle and last receiver, so both the receivers
    // before it and those after it are shown to be unaffected.
    void aFailingStepCostsOnlyItsReceiver_data()
    {
        QTest::addColumn<Breaks>("breaks");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<Throws>("throws");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("translation of the first throws")
            << Breaks::translation << "a" << Throws::runtime
            << "The event could not be translated: index out of range"
            << "Событие не преобразовано для «Пульт a»: index out of range";
        QTest::newRow("translation of the middle one fails with a message")
            << Breaks::translation << "b" << Throws::failure
            << "The event could not be translated: The code table is damaged"
            << "Событие не преобразовано для «Пульт b»: The code table is damaged";
        QTest::newRow("the last one's queue is full")
            << Breaks::queue << "c" << Throws::spool
            << "The queue is unavailable: /q/c/1.json.tmp: No space left on device"
            << "Очередь «Пульт c» не приняла событие: /q/c/1.json.tmp: No space left on device";
        QTest::newRow("the first one's queue throws something else")
            << Breaks::queue << "a" << Throws::runtime
            << "The queue is unavailable: index out of range"
            << "Очередь «Пульт a» не приняла событие: index out of range";
    }

    void aFailingStepCostsOnlyItsReceiver()
    {
        QFETCH(Breaks, breaks);
        QFETCH(QString, failing);
        QFETCH(Throws, throws);
        QFETCH(QString, note);
        QFETCH(QString, logLine);
        FakeTime time;
        const RelayState state = threeReceivers();
        QStringList translated;
        QStringList queued;
        RoutingSteps steps;
        // Copied before steps.translate is replaced. A wrapper that called steps.translate itself
        // would call itself without end.
        const RoutingSteps::Translate translate = steps.translate;
        // Receivers are translated in list order, so the n-th translation is the n-th receiver's.
        steps.translate = [&](const TranslationContext& context, const RelayPayloadReading& payload,
                              const Clock& clock) {
            // The list size is read before the append, so it is the index of the current receiver:
            // 0 for a, 1 for b, 2 for c.
            const QString id = state.receivers.at(translated.size()).id;
            // Recorded before a possible throw, so the failing receiver still counts as attempted
            // and the final list is a, b, c in each row.
            translated.append(id);
            if (breaks == Breaks::translation && id == failing)
                throwAs(throws);
            return translate(context, payload, clock);
        };
        steps.enqueue = [&](const ReceiverConfig& r, const CmsEvent&) {
            // Throws before the append below, so a receiver whose queue fails is missing from
            // queued, just like one whose translation failed and which never got this far.
            if (breaks == Breaks::queue && r.id == failing)
                throwAs(throws);
            queued.append(r.id);
            return QueueHandover::queued;
        };
        // Set up before routing starts, so that it hears the error written during the call.
        LogRecorder log;

        const std::optional<RelayFeedEntry> entry =
            routeToReceivers(state, jsonObject(kFireFromH1), steps, time);

        QVERIFY(entry.has_value());
        QCOMPARE(entry->routings.size(), 3);
        QStringList served;
        for (const ReceiverRouting& routing : entry->routings) {
            served.append(routing.receiverId);
            if (routing.receiverId == failing) {
                QCOMPARE(routing.note, note);
                // Holds for a queue failure too: the translation succeeded there, but an event
                // that was not taken over is not kept in the routing.
                QCOMPARE(routing.event, std::nullopt);
            } else {
                QCOMPARE(routing.note, std::nullopt);
                QCOMPARE(routing.event->code, 110);
            }
        }
        QCOMPARE(served, (QStringList{"a", "b", "c"}));
        QCOMPARE(translated, (QStringList{"a", "b", "c"}));
        QStringList others{"a", "b", "c"};
        others.removeAll(failing);
        QCOMPARE(queued, others);
        // Exactly one error line is allowed, so a failure logged twice or an error about another
        // receiver would fail here.
        QCOMPARE(log.at(AppLogger::Level::error), QStringList{logLine});
        // The other receivers' translations still name the code.
        QCOMPARE(entry->code, u"ALARM_FIRE");
    }

    // Gives each of five receivers a different fate: a is queued, b is disabled, c has no running
    // channel, d is a duplicate, and e has no registered object.
    void everyOutcomeHasItsNote()
    {
        FakeTime time;
        RelayState state = threeReceivers();
        state.receivers[1].enabled = false;
        state.receivers.append(ReceiverBuilder("d").named());
        state.receivers.append(ReceiverBuilder("e").named());
        state.registeredObjects.insert(
            "d", RegisteredObjects({RegisteredObject{{QStringLiteral("h1")}, "Склад", "12"}}));
        // e registers nothing.
        RoutingSteps steps;
        steps.enqueue = [](const ReceiverConfig& r, const CmsEvent&) {
            if (r.id == u"a")
                return QueueHandover::queued;
            if (r.id == u"c")
                return QueueHandover::notRunning;
            return QueueHandover::duplicate;
        };
        // The clock moves 5 ms after this reading, and the entry must carry the later time. That
        // shows it is stamped when routing runs.
        const QDateTime before = time.now();
        time.advanceMs(5);

        const RelayFeedEntry entry =
            *routeToReceivers(state,
                              jsonObject("{\"eventCode\": \"ALARM_FIRE\", \"hubId\": \"H1\", "
                                         "\"objectNumber\": \"12\", \"event\": \"Пожар\", "
                                         "\"eventDate\": \"2024-05-01T10:14:58Z\"}"),
                              steps, time);

        // Folds each routing into one line: a missing note shows as "queued", and " +event" is
        // added when the event was kept. A duplicate keeps its event, whereas a channel that is
        // not running does not.
        QStringList notes;
        for (const ReceiverRouting& routing : entry.routings)
            notes.append(routing.receiverName + ": " + routing.note.value_or("queued") +
                         (routing.event ? " +event" : ""));
        QCOMPARE(notes, (QStringList{"Пульт a: queued +event", "Пульт b: Disabled",
                                     "Пульт c: The channel is not running",
                                     "Пульт d: Duplicate — already queued +event",
                                     "Пульт e: No object is registered for forwarding"}));
        // The payload has no id, so one is composed from hub, code and event date, with 0 and 0
        // between them because no partition or zone is named.
        QCOMPARE(entry.routings[0].event->id, u"H1|ALARM_FIRE|0|0|2024-05-01T10:14:58Z");
        QCOMPARE(entry.title, u"Пожар");
        QCOMPARE(entry.code, u"ALARM_FIRE");
        QCOMPARE(entry.time, before.addMSecs(5));
        // Routing hands events to the queue but does not deliver them, so no delivery time may be
        // set yet.
        for (const ReceiverRouting& routing : entry.routings)
            QCOMPARE(routing.deliveredAt, std::nullopt);
    }

    // The payload is read once for every receiver: each translation gets the one reading.
    void everyReceiverTranslatesOneReading()
    {
        FakeTime time;
        const RelayState state = threeReceivers();
        // Where each translation found the reading, and what it read; routing's own reading is
        // gone once it returns.
        QList<const RelayPayloadReading*> readings;
        // Copies are taken during the call because the content is checked after routing has
        // returned. The pointers above are just compared with each other and not followed.
        QList<RelayPayloadReading> read;
        RoutingSteps steps;
        const RoutingSteps::Translate translate = steps.translate;
        steps.translate = [&](const TranslationContext& context, const RelayPayloadReading& payload,
                              const Clock& clock) {
            readings.append(&payload);
            read.append(payload);
            return translate(context, payload, clock);
        };
        steps.enqueue = [](const ReceiverConfig&, const CmsEvent&) {
            return QueueHandover::queued;
        };
        const QJsonObject payload = jsonObject(kFireFromH1);

        const std::optional<RelayFeedEntry> entry = routeToReceivers(state, payload, steps, time);

        QVERIFY(entry.has_value());
        QCOMPARE(readings.size(), 3);
        QCOMPARE(readings[1], readings[0]);
        QCOMPARE(readings[2], readings[0]);
        // Compares the shared reading with an independent one of the same payload, so sharing must
        // not have altered it.
        QCOMPARE(read[0], RelayPayloadReading::read(payload));
        for (const ReceiverRouting& routing : entry->routings)
            QCOMPARE(routing.event->id, u"j-1");
    }

    // No receivers means no entry at all, not an entry with an empty routing list, and the queue
    // must not be touched.
    void noReceiversNoEntry()
    {
        FakeTime time;
        bool asked = false;
        RoutingSteps steps;
        steps.enqueue = [&](const ReceiverConfig&, const CmsEvent&) {
            asked = true;
            return QueueHandover::queued;
        };
        QCOMPARE(routeToReceivers(RelayState{}, jsonObject(kFireFromH1), steps, time),
                 std::nullopt);
        QVERIFY(!asked);
    }

    // The event wins unless it is null or absent, even when it is an empty text; then comes
    // objectName, and last a generic word from the current texts. Numbers are shown as text, 7 as
    // "7".
    void theTitleIsTheEventElseTheObjectName_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("title");
        QTest::newRow("event") << R"({"event": "Пожар", "objectName": "Склад"})"
                               << "Пожар";
        QTest::newRow("null event") << R"({"event": null, "objectName": "Склад"})"
                                    << "Склад";
        QTest::newRow("an empty event is still one") << R"({"event": "", "objectName": "Склад"})"
                                                     << "";
        QTest::newRow("a number") << R"({"event": 7})"
                                  << "7";
        QTest::newRow("neither") << R"({"eventCode": "ARMED"})"
                                 << "Event";
    }

    void theTitleIsTheEventElseTheObjectName()
    {
        QFETCH(QString, payload);
        QFETCH(QString, title);
        QCOMPARE(feedTitleOf(jsonObject(qPrintable(payload))), title);
    }

    void theTextsKeepTheLanguageTheyWereMadeIn()
    {
        setCurrentTexts(AppTextsKk);
        FakeTime time;
        RelayState state = threeReceivers();
        // Leaves a and b. With a disabled and b's channel not running, the entry holds one note of
        // each kind, plus the generic title since the payload has no event text.
        state.receivers.removeLast();
        state.receivers[0].enabled = false;
        RoutingSteps steps;
        steps.enqueue = [](const ReceiverConfig&, const CmsEvent&) {
            return QueueHandover::notRunning;
        };
        const RelayFeedEntry entry = *routeToReceivers(
            state, jsonObject(R"({"eventCode": "ARMED", "hubId": "H1", "objectNumber": "12"})"),
            steps, time);
        // Switched before the checks: texts that were looked up only on access would now come out
        // in English, but the entry must still hold the Kazakh ones.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(entry.title, u"Оқиға");
        QCOMPARE(entry.routings[0].note, u"Өшірулі");
        QCOMPARE(entry.routings[1].note, u"Арна іске қосылмаған");
    }

    // The two lists are merged hub by hub. H1 is in both, so the local 1111 replaces 1000; H2 is
    // known to the server only and keeps 2000.
    void aLocalMappingWinsOverTheServersOne()
    {
        RelayState state;
        state.serverObjectMappings.insert("a", {ObjectMappingEntry{"H1", "1000", std::nullopt},
                                                ObjectMappingEntry{"H2", "2000", std::nullopt}});
        state.localObjectMappings.insert("a", {ObjectMappingEntry{"H1", "1111", std::nullopt}});
        state.codeTables.insert("a", ReceiverCodeTable{{}, CidCodeRule{132, false, true}});
        const TranslationContext context = translationContextFor(state, "a");
        QCOMPARE(context.mappingIndex.lookup(QStringLiteral("H1"), 0)->objectNumber, u"1111");
        QCOMPARE(context.mappingIndex.lookup(QStringLiteral("H2"), 0)->objectNumber, u"2000");
        const CidCodeRule fallback{132, false, true};
        QCOMPARE(context.codeTable.fallback, fallback);
        // A receiver with no mappings and no code table gets a default context, not an error, and
        // not the settings of receiver a.
        QVERIFY(translationContextFor(state, "other") == TranslationContext{});
    }
};

ZT_TEST_MAIN(EventRoutingTest)
#include "EventRoutingTest.moc"
