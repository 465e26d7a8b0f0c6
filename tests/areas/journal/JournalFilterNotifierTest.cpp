/*
 * Checks which journal entries pass the filter, and how entries arriving live join the list on
 * screen. The matching is tested as a plain function of filter, entry and today's date, so it
 * needs no clock. The live part runs the real notifier in a scope whose clock stands still:
 * LiveJournal wraps a payload in a message and hands it over, the notifier reads it, matches it
 * and puts it at the front, and the ids are read back from the state. The mark for relay-only
 * messages is checked last, on whole messages.
 */
#include "areas/journal/JournalFilterNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <functional>

using namespace zt;
using namespace zt::testing;

// Lets whole filter states travel through the test table, which keeps its cells as QVariant.
Q_DECLARE_METATYPE(JournalState)

namespace zt {
// Lets QCOMPARE print a state that differs.
char* toString(const JournalState& state)
{
    return QTest::toString(state.toString());
}
} // namespace zt

namespace {

// Noon, local time, so that the dates below do not depend on the machine's zone.
const QDateTime kNoon(QDate(2024, 5, 10), QTime(12, 0));
// Has to follow kNoon: constants of one source file are initialised from top to bottom.
const QDate kToday = kNoon.date();

// 1 to 10 May, the end fixed, and a dictionary with an alarm type and a type without a
// description; edited per case.
JournalState filterWith(const std::function<void(JournalState&)>& edit = {})
{
    // The times of day are left at their defaults; the rows on the first and last moments of the
    // range rely on that.
    JournalState state;
    state.fromDate = QStringLiteral("2024-05-01");
    state.toDate = QStringLiteral("2024-05-10");
    // With this flag up, today would replace toDate, and the rows on the upper bound would no
    // longer test the date given here.
    state.endFollowsToday = false;
    state.eventTypes = {{"t-alarm", "ALARM", QStringLiteral("Тревога")}, {"svc", "SERVICE", ""}};
    // Calling an empty std::function throws, so a filter without an edit has to be let through.
    if (edit)
        edit(state);
    return state;
}

// A scope whose clock stands at kNoon, and its journal notifier.
struct LiveJournal
{
    LiveJournal()
        : time(std::make_shared<FakeTime>(kNoon)),
          scope({timeSourceProvider.overrideWithValue(time)})
    {
    }

    // Has to stay above scope, whose initialiser hands this clock to the override. The test keeps
    // the pointer to move the clock by hand.
    std::shared_ptr<FakeTime> time;
    ProviderScope scope;

    JournalFilterNotifier& journal() { return scope.notifier(journalFilterProvider); }
    void receive(const char* payload)
    {
        // The payload is parsed as any JSON value, not just an object, so that lists, texts and
        // null can be sent as well.
        journal().onJournalEntryCreated(
            QJsonObject{{"type", "JOURNAL_ENTRY_CREATED"}, {"payload", jsonValue(payload)}});
    }
    QStringList ids()
    {
        QStringList out;
        for (const JournalEvent& entry : scope.read(journalFilterProvider).events)
            out.append(entry.id);
        return out;
    }
};

} // namespace

class JournalFilterNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStateCoversTheLastSevenDays()
    {
        LiveJournal live;
        const JournalState& first = live.scope.read(journalFilterProvider);
        // Seven days back from 10 May is 3 May. With both ends counted, the range touches eight
        // calendar days.
        QCOMPARE(first.fromDate, "2024-05-03");
        QCOMPARE(first.fromTime, "00:00");
        QCOMPARE(first.toDate, "2024-05-10");
        QCOMPARE(first.toTime, "23:59");
        QVERIFY(first.endFollowsToday);
        QCOMPARE(first.page, 1);
        // An empty journal still counts as one page.
        QCOMPARE(first.totalPages, 1);
        QVERIFY(!first.loading);
        QVERIFY(first.events.isEmpty() && first.eventTypes.isEmpty());
        QVERIFY(first.typeId.isEmpty() && first.eventCodes.isEmpty());
        QVERIFY(first.codeDictionary.isEmpty());

        // The end follows the clock past midnight, although toDate still names the old day.
        live.time->advanceMs(13 * 3600 * 1000);
        // Noon plus 13 hours is one in the morning of 11 May, so the end date has to be asked from
        // the notifier and not taken from toDate.
        QCOMPARE(live.journal().journalFilterEndDate(), "2024-05-11");
    }

    void matchesTheFilter_data()
    {
        QTest::addColumn<JournalState>("filter");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("matches");

        const auto number = [](const char* n) {
            return filterWith([n](JournalState& s) { s.objectNumber = QString::fromUtf8(n); });
        };
        QTest::newRow("nothing chosen") << filterWith() << "{}" << true;
        QTest::newRow("number inside") << number("12") << R"({"hubNumber":"1203"})" << true;
        QTest::newRow("number at the end") << number("12") << R"({"hubNumber":"112"})" << true;
        // "211" holds the same digits but not "12" in a row; the filter looks for the text as one
        // piece.
        QTest::newRow("number absent") << number("12") << R"({"hubNumber":"211"})" << false;
        QTest::newRow("number trimmed") << number(" 12 ") << R"({"hubNumber":"112"})" << true;
        // Unlike event codes and types, the object number is compared with its case.
        QTest::newRow("number case-sensitive") << number("a1") << R"({"hubNumber":"A1"})" << false;

        const JournalState lost =
            filterWith([](JournalState& s) { s.eventCodes = {"DEVICE_LOST"}; });
        // The entry's code is trimmed and put in upper case before it is looked up among the
        // chosen ones.
        QTest::newRow("code in any case") << lost << R"({"eventCode":" device_lost "})" << true;
        QTest::newRow("other code") << lost << R"({"eventCode":"ALARM_FIRE"})" << false;
        // Once a code is chosen, an entry without one is out. A missing date, in contrast, lets
        // the entry pass.
        QTest::newRow("no code") << lost << "{}" << false;

        // The chosen id is looked up in the dictionary first. The entry's type may then equal the
        // id or the name found there, or its description may equal the description, all regardless
        // of case.
        const auto type = [](const char* id) {
            return filterWith([id](JournalState& s) { s.typeId = QString::fromUtf8(id); });
        };
        QTest::newRow("type by name") << type("t-alarm") << R"({"type":"alarm"})" << true;
        QTest::newRow("type by id") << type("t-alarm") << R"({"type":"T-ALARM"})" << true;
        QTest::newRow("type by description")
            << type("t-alarm") << R"({"type":{"name":"X","description":"ТРЕВОГА"}})" << true;
        QTest::newRow("another type") << type("t-alarm") << R"({"type":"SERVICE"})" << false;
        // "OTHER" is neither the id nor the name of this type; the two empty descriptions are
        // equal, and that is enough for a match.
        QTest::newRow("no description meets an empty one")
            << type("svc") << R"({"type":"OTHER"})" << true;
        // An id the dictionary does not know matches nothing, so a chosen type also hides entries
        // while no dictionary is loaded.
        QTest::newRow("type not in the dictionary")
            << type("t-gone") << R"({"type":"ALARM"})" << false;
        QTest::newRow("no dictionary loaded") << filterWith([](JournalState& s) {
            s.typeId = "t-alarm";
            s.eventTypes.clear();
        }) << R"({"type":"ALARM"})" << false;

        const auto at = [](const char* when) {
            return QStringLiteral(R"({"createDate":"%1"})").arg(QLatin1String(when));
        };
        QTest::newRow("the first moment") << filterWith() << at("2024-05-01T00:00:00") << true;
        QTest::newRow("a second before") << filterWith() << at("2024-04-30T23:59:59") << false;
        // The end is given in minutes but takes in its whole last minute: 23:59:30 and 23:59:59
        // pass, and the next day does not.
        QTest::newRow("23:59 admits 23:59:59") << filterWith() << at("2024-05-10T23:59:59") << true;
        QTest::newRow("half past 23:59") << filterWith() << at("2024-05-10T23:59:30") << true;
        QTest::newRow("the next day") << filterWith() << at("2024-05-11T00:00:05") << false;
        // The range applies only to entries whose date can be read; the others are shown, not
        // hidden.
        QTest::newRow("no date passes") << filterWith() << "{}" << true;
        QTest::newRow("an unreadable date passes") << filterWith() << at("yesterday") << true;
        // Today, 10 May, replaces the stale 2 May as the end, so an entry from the evening of the
        // 10th passes.
        QTest::newRow("the end follows today") << filterWith([](JournalState& s) {
            s.toDate = "2024-05-02";
            s.endFollowsToday = true;
        }) << at("2024-05-10T20:00:00") << true;
        QTest::newRow("an earlier end") << filterWith([](JournalState& s) { s.toTime = "12:00"; })
                                        << at("2024-05-10T12:01:00") << false;
        QTest::newRow("no start date: no lower bound")
            << filterWith([](JournalState& s) { s.fromDate.clear(); }) << at("2020-01-01T00:00:00")
            << true;
        // A bound that does not parse is dropped, as if it had not been set, so a mistyped date
        // does not empty the list.
        QTest::newRow("an unreadable start is ignored")
            << filterWith([](JournalState& s) { s.fromDate = "01.05.2024"; })
            << at("2020-01-01T00:00:00") << true;
        QTest::newRow("an unreadable end is ignored")
            << filterWith([](JournalState& s) { s.toTime = "25:99"; }) << at("2030-01-01T00:00:00")
            << true;
    }
    void matchesTheFilter()
    {
        QFETCH(JournalState, filter);
        QFETCH(QString, entry);
        QFETCH(bool, matches);
        const JournalEvent event = JournalEvent::fromJson(jsonObject(entry.toUtf8()));
        QCOMPARE(journalEntryMatchesFilter(filter, event, kToday), matches);
    }

    void liveEntriesGoFirstOnceEach()
    {
        LiveJournal live;
        // Each new entry goes to the front, so the list runs opposite to the order of arrival.
        live.receive(R"({"id":"j-1","createDate":"2024-05-10T09:00:00"})");
        live.receive(R"({"id":"j-2","event":"Alarm"})");
        // The same entry again, whatever it says now; a numeric id is the same id as its text.
        live.receive(R"({"id":"j-1","event":"changed"})");
        live.receive(R"({"id":42})");
        live.receive(R"({"id":"42","event":"again"})");
        QCOMPARE(live.ids(), (QStringList{"42", "j-2", "j-1"}));
        // The repeated j-1 was dropped whole: it neither moved to the front nor brought its new
        // event text into the entry already there.
        QCOMPARE(live.scope.read(journalFilterProvider).events.at(2).event, "");
    }

    void liveMessagesThatDoNotReadOrMatchAreDropped_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::newRow("a list") << R"([{"id":"j-1"}])";
        QTest::newRow("a text") << R"("j-1")";
        QTest::newRow("null") << "null";
        // The reader throws on this shape, so the notifier has to catch the failure and drop the
        // message.
        QTest::newRow("a type name that is a number") << R"({"id":"j-1","type":{"name":5}})";
        // The first state starts at midnight on 3 May, so this entry is one hour too early.
        QTest::newRow("before the range") << R"({"id":"j-1","createDate":"2024-05-02T23:00:00"})";
    }
    void liveMessagesThatDoNotReadOrMatchAreDropped()
    {
        QFETCH(QString, payload);
        LiveJournal live;
        // Taken as a copy, since a reference could show the state after the messages and make the
        // comparison pass for nothing.
        const JournalState before = live.scope.read(journalFilterProvider);
        live.receive(qPrintable(payload));
        live.journal().onJournalEntryCreated(QJsonObject{{"type", "JOURNAL_ENTRY_CREATED"}});
        QCOMPARE(live.scope.read(journalFilterProvider), before);
    }

    void anEntryWithoutAnIdGetsOneOfTheTimeAndItsHub()
    {
        LiveJournal live;
        live.receive(R"({"hubId":77,"event":"first"})");
        // A null id counts as missing. This entry and the one before share hub and moment, so the
        // stamp alone has to keep them apart, or the second would be dropped as a repeat.
        live.receive(R"({"id":null,"hubId":77,"event":"second"})");
        live.receive(R"({"event":"no hub"})");
        const QStringList ids = live.ids();
        // Three entries within one millisecond are still three.
        QCOMPARE(ids.size(), 3);
        // The made-up id is a stamp in microseconds, a hyphen and the hub. The stamp has to stay
        // within the current millisecond, which leaves 1000 values for entries that arrive
        // together.
        const qint64 micros = live.time->nowMs() * 1000;
        for (const QString& id : ids) {
            const qint64 stamp = id.section(u'-', 0, 0).toLongLong();
            QVERIFY2(stamp >= micros && stamp < micros + 1000, qPrintable(id));
        }
        // The newest entry comes first, so index 0 is the one without a hub, and nothing follows
        // its hyphen.
        QVERIFY(ids.at(0).endsWith(u'-'));
        QVERIFY(ids.at(1).endsWith(QLatin1String("-77")) &&
                ids.at(2).endsWith(QLatin1String("-77")));
    }

    void onlyTheBooleanTrueMarksARelayOnlyMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("relayOnly");
        QTest::newRow("true") << R"({"payload":{"relayOnly":true}})" << true;
        QTest::newRow("false") << R"({"payload":{"relayOnly":false}})" << false;
        // No conversion takes place: the text "true" and the number 1 do not count, although the
        // entry reader turns such values into text freely.
        QTest::newRow("the text true") << R"({"payload":{"relayOnly":"true"}})" << false;
        QTest::newRow("one") << R"({"payload":{"relayOnly":1}})" << false;
        QTest::newRow("not said") << R"({"payload":{"id":"j-1"}})" << false;
        // The mark is looked for inside the payload alone, so one beside it has no effect.
        QTest::newRow("beside the payload") << R"({"relayOnly":true,"payload":{}})" << false;
        QTest::newRow("a payload list") << R"({"payload":[{"relayOnly":true}]})" << false;
        QTest::newRow("no payload") << R"({"type":"JOURNAL_ENTRY_CREATED"})" << false;
    }
    void onlyTheBooleanTrueMarksARelayOnlyMessage()
    {
        QFETCH(QString, message);
        QFETCH(bool, relayOnly);
        QCOMPARE(isRelayOnlyMessage(jsonObject(message.toUtf8())), relayOnly);
    }
};

ZT_TEST_MAIN(JournalFilterNotifierTest)

#include "JournalFilterNotifierTest.moc"
