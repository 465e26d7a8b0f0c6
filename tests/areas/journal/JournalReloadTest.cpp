/*
 * Checks when the journal's notifier asks for a page, what the request carries, and how a reply's
 * body becomes entries and a page count. Most tests go through a console signed in on the service
 * double: they put a time range in place, schedule or start a reload, move the console's clock,
 * then look at the requests the double received and at the notifier's state. Two times run side by
 * side: the reload delay counts on the console's clock, while requests and replies need real time
 * and a running event loop. The page-reading test needs no console and calls the parser directly.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

namespace journalreload {

// The short form that requestsTo takes; a route on the double needs "/api/v1/" in front of it.
const QString kFilterPath = QStringLiteral("journal/filter");

// A console signed in on the double whose clock stands still until the test moves it.
struct StillJournal
{
    SignedIn console{SignedInOptions{.stillTime = true}};

    JournalFilterNotifier& journal() { return console.scope->notifier(journalFilterProvider); }
    const JournalState& state() { return console.scope->read(journalFilterProvider); }
    // Counts requests received, not answers handled, so a test that goes on to check the state
    // also waits for loading to drop.
    qsizetype asked() const { return console.service.requestsTo(kFilterPath).size(); }
    // Taken from the console's clock in local time, not from the machine's date, because the
    // notifier's idea of today comes from that same clock.
    QString today() const { return console.time->now().toLocalTime().date().toString(Qt::ISODate); }
};

} // namespace journalreload

using namespace journalreload;

class JournalReloadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRangeReachesTodayWhenItsEndIsTodayOrEmpty_data()
    {
        QTest::addColumn<QString>("toDate");
        QTest::addColumn<bool>("reaches");
        // "today" is a marker: the rows are built before a console exists, so the test swaps it
        // for the date of the console's clock.
        QTest::newRow("today") << "today" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("another day") << "2020-01-31" << false;
        // Text that is no date is neither empty nor today, so the range does not follow today, yet
        // the text itself is kept.
        QTest::newRow("an unreadable end") << "soon" << false;
    }
    void theRangeReachesTodayWhenItsEndIsTodayOrEmpty()
    {
        QFETCH(QString, toDate);
        QFETCH(bool, reaches);
        StillJournal j;
        const QString end = toDate == u"today" ? j.today() : toDate;
        j.journal().setJournalTimeRange({"2020-01-01", "07:30", end, "18:00"});
        QCOMPARE(j.state().endFollowsToday, reaches);
        // Following today is a flag beside the range: an empty end reads back empty and is not
        // filled with the date.
        QCOMPARE(JournalTimeRange::of(j.state()),
                 JournalTimeRange({"2020-01-01", "07:30", end, "18:00"}));
        // Putting a range in place reloads nothing by itself.
        QTest::qWait(20);
        QCOMPARE(j.asked(), 0);
    }

    // Over real sockets: quick changes ask once, 350 ms after the last; a reload at once asks at
    // once and cancels the one waiting; the request carries the filter.
    void quickChangesReloadOnceAndApplyReloadsAtOnce()
    {
        StillJournal j;
        j.journal().setJournalTimeRange({"2020-01-01", "00:00", "2020-01-31", "23:59"});
        j.journal().scheduleJournalReload();
        j.console.time->advanceMs(200);
        j.journal().setJournalTimeRange({"2020-01-01", "08:15", "2020-01-31", "23:59"});
        j.journal().scheduleJournalReload();
        // The first schedule, at 0 ms, would fire at 350; the second, at 200 ms, moves that to
        // 550. This step reaches 549, past the first deadline, so a request here would mean that
        // the earlier one was not cancelled.
        j.console.time->advanceMs(349);
        // Lets the event loop run, so that a request sent too early would reach the double before
        // the count is taken.
        QTest::qWait(20);
        QCOMPARE(j.asked(), 0);
        j.console.time->advanceMs(1);
        // Both conditions are needed: the request is counted before its answer is handled, and the
        // error checked below is settled only when the load ends.
        QVERIFY(awaitUntil([&j] { return j.asked() == 1 && !j.state().loading; }));
        const QJsonValue body = j.console.service.requestsTo(kFilterPath).first().json();
        // 08:15 comes from the second range, so the body is built from the filter as it stands
        // when the delay ends.
        QCOMPARE(body["from"].toString(), QString("2020-01-01T08:15"));
        QCOMPARE(body["to"].toString(), QString("2020-01-31T23:59"));
        QCOMPARE(body["page"].toInt(), 0);
        QCOMPARE(body["size"].toInt(), 20);
        // With nothing chosen the two lists differ: hubIds is still sent as an array, while
        // eventCodes is left out altogether.
        QVERIFY(body["hubIds"].isArray());
        QVERIFY(!body.toObject().contains("eventCodes"));
        QVERIFY(!j.state().error);

        j.journal().scheduleJournalReload();
        j.journal().reloadJournal();
        QVERIFY(awaitUntil([&j] { return j.asked() == 2 && !j.state().loading; }));
        // Well past the 350 ms of the reload scheduled above; had it survived the immediate one,
        // the count would be three.
        j.console.time->advanceMs(1000);
        QTest::qWait(50);
        QCOMPARE(j.asked(), 2);
    }

    // The end follows today: the request ends on the clock's date, whatever toDate holds.
    void aRangeReachingTodayAsksUpToToday()
    {
        StillJournal j;
        j.journal().setJournalTimeRange({"", "00:00", "", "23:59"});
        j.journal().reloadJournal();
        QVERIFY(awaitUntil([&j] { return j.asked() == 1; }));
        const QJsonValue body = j.console.service.requestsTo(kFilterPath).first().json();
        // Only the end falls back to today. An empty start date is sent as empty text, without its
        // 00:00.
        QCOMPARE(body["from"].toString(), QString());
        QCOMPARE(body["to"].toString(), j.today() + "T23:59");
    }

    // A page that does not read ends the load with the journal's own text; a sign-out drops a
    // waiting reload.
    void aFailedReloadSaysSoAndTheSessionEndCancelsAWaitingOne()
    {
        StillJournal j;
        j.console.service.server().route(
            "POST", "/api/v1/" + kFilterPath, [](const dev::ReceivedRequest&) {
                // The status is 200 and the count is text, so the load fails while the page is
                // read, not in transport.
                return dev::CannedReply::json(200, jsonValue(R"({"data": {"totalPage": "x"}})"));
            });
        j.journal().reloadJournal();
        QVERIFY(awaitUntil([&j] { return !j.state().loading; }));
        QCOMPARE(j.state().error, std::optional<QString>("Не удалось загрузить события"));

        j.journal().scheduleJournalReload();
        // Invalidating the provider stands for the end of the session; the reload scheduled just
        // before must go with the notifier.
        j.console.scope->invalidate(journalFilterProvider);
        const qsizetype before = j.asked();
        j.console.time->advanceMs(1000);
        QTest::qWait(50);
        QCOMPARE(j.asked(), before);
    }

    void aPageReadsItsEntriesAndCount_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("totalPages");
        // When this is true the body must throw, and the ids and count of that row are not
        // compared.
        QTest::addColumn<bool>("fails");
        // A numeric id becomes its text and a fractional count is cut, not rounded: 3.7 gives 3.
        QTest::newRow("entries and a count")
            << R"({"data": {"data": [{"id": 1}, {"id": "b"}], "totalPage": 3.7}})"
            << QStringList{"1", "b"} << 3 << false;
        QTest::newRow("an empty list and no pages")
            << R"({"data": {"data": [], "totalPage": 0}})" << QStringList{} << 0 << false;
        // A missing or null count means one page, whereas the explicit 0 above stays 0.
        QTest::newRow("no count") << R"({"data": {"data": [{"id": 5}]}})" << QStringList{"5"} << 1
                                  << false;
        QTest::newRow("a null count")
            << R"({"data": {"totalPage": null}})" << QStringList{} << 1 << false;
        // A wrong outer shape is tolerated: without an object under "data" the page is empty and
        // counts as one.
        QTest::newRow("data that is a list")
            << R"({"data": [{"id": 1}]})" << QStringList{} << 1 << false;
        QTest::newRow("no body object") << R"([1, 2])" << QStringList{} << 1 << false;
        // Inside the page the reading is strict: one bad entry fails the whole page instead of
        // being skipped.
        QTest::newRow("an entry that is no object")
            << R"({"data": {"data": [{"id": 1}, 7]}})" << QStringList{} << 0 << true;
        QTest::newRow("entries that are no list")
            << R"({"data": {"data": {"id": 1}}})" << QStringList{} << 0 << true;
        QTest::newRow("a count as text")
            << R"({"data": {"data": [], "totalPage": "3"}})" << QStringList{} << 0 << true;
    }
    void aPageReadsItsEntriesAndCount()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, ids);
        QFETCH(int, totalPages);
        QFETCH(bool, fails);
        try {
            const JournalEventsPage page = JournalEventsPage::fromBody(jsonValue(body.toUtf8()));
            QVERIFY(!fails);
            QStringList read;
            for (const JournalEvent& event : page.events)
                read << event.id;
            QCOMPARE(read, ids);
            QCOMPARE(page.totalPages, totalPages);
        } catch (const JsonShapeFailure&) {
            // Reached by a shape failure alone; an exception of another type is not caught here
            // and so cannot pass for the expected one.
            QVERIFY(fails);
        }
    }
};

ZT_TEST_MAIN(JournalReloadTest)
#include "JournalReloadTest.moc"
