#include "areas/journal/JournalFilterNotifier.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <functional>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace journal_paging_test {

const QString kPagedFilterPath = QStringLiteral("/api/v1/journal/filter");

// The journal of the double replaced by the test's: each request is answered by answer(page,
// hubNumber), and every page holds two entries named after the filter and the page ("old-1a").
struct PagedJournal
{
    using Answer = std::function<CannedReply(int page, const QString& hubNumber)>;

    explicit PagedJournal(QJsonValue totalPage = 3)
        : console(SignedInOptions{.stillTime = true}), totalPage(totalPage)
    {
        answer = [this](int page, const QString& number) { return pageOf(page, number); };
        console.service.server().route(
            "POST", kPagedFilterPath, [this](const dev::ReceivedRequest& r) {
                const QJsonObject body = r.json().toObject();
                return answer(body["page"].toInt(), body["hubNumber"].toString());
            });
    }

    CannedReply pageOf(int page, const QString& number) const
    {
        const QString prefix =
            (number.isEmpty() ? QStringLiteral("all") : number) + u'-' + QString::number(page);
        const QJsonArray entries{QJsonObject{{"id", prefix + u'a'}},
                                 QJsonObject{{"id", prefix + u'b'}}};
        return CannedReply::envelope(QJsonObject{{"data", entries}, {"totalPage", totalPage}});
    }

    JournalFilterNotifier& journal() { return console.scope->notifier(journalFilterProvider); }
    const JournalState& state() { return console.scope->read(journalFilterProvider); }
    QStringList ids()
    {
        QStringList out;
        for (const JournalEvent& entry : state().events)
            out.append(entry.id);
        return out;
    }
    // The pages asked for, as "hubNumber:page".
    QStringList asked() const
    {
        QStringList out;
        for (const dev::ReceivedRequest& r : console.service.requestsTo("journal/filter")) {
            const QJsonObject body = r.json().toObject();
            out.append(body["hubNumber"].toString() + u':' + QString::number(body["page"].toInt()));
        }
        return out;
    }
    bool settle()
    {
        return awaitUntil([this] { return !state().loading; });
    }

    SignedIn console;
    QJsonValue totalPage;
    Answer answer;
};

} // namespace journal_paging_test

using namespace journal_paging_test;

class JournalPagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The next page is page's index: asked while page is below the count, appended after the
    // entries held, and nothing more once every page is loaded.
    void nextPagesFollowThePageCount_data()
    {
        QTest::addColumn<QJsonValue>("totalPage");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("page");
        QTest::newRow("three pages") << QJsonValue(3) << QStringList{":0", ":1", ":2"} << 3;
        QTest::newRow("a fraction truncated") << QJsonValue(2.9) << QStringList{":0", ":1"} << 2;
        QTest::newRow("one page") << QJsonValue(1) << QStringList{":0"} << 1;
        QTest::newRow("none") << QJsonValue(0) << QStringList{":0"} << 1;
        QTest::newRow("negative") << QJsonValue(-4) << QStringList{":0"} << 1;
        // Saturated, not wrapped into a negative count: the pages go on.
        QTest::newRow("beyond the integer range")
            << QJsonValue(1e30) << QStringList{":0", ":1", ":2", ":3"} << 4;
    }
    void nextPagesFollowThePageCount()
    {
        QFETCH(QJsonValue, totalPage);
        QFETCH(QStringList, asked);
        QFETCH(int, page);
        PagedJournal j(totalPage);
        j.journal().reloadJournal();
        QVERIFY(j.settle());
        for (int i = 0; i < 3; ++i) {
            j.journal().loadMoreJournal();
            // Asked twice while the first runs: the guard keeps it to one request.
            j.journal().loadMoreJournal();
            QVERIFY(j.settle());
        }
        QCOMPARE(j.asked(), asked);
        QCOMPARE(j.state().page, page);
        QCOMPARE(j.ids().size(), 2 * asked.size());
        QCOMPARE(j.ids().first(), QString("all-0a"));
        QCOMPARE(j.ids().last(), QString("all-%1b").arg(asked.size() - 1));
    }

    // A next page that fails keeps the rows, says why and puts page back, so that the next scroll
    // to the end asks for that page again.
    void aFailedNextPageIsAskedAgain()
    {
        PagedJournal j;
        bool failing = true;
        j.answer = [&](int page, const QString& number) {
            return page == 1 && failing ? CannedReply::text(502, "down") : j.pageOf(page, number);
        };
        j.journal().reloadJournal();
        QVERIFY(j.settle());
        j.journal().loadMoreJournal();
        QCOMPARE(j.state().page, 2);
        QVERIFY(j.state().loading);
        QVERIFY(j.settle());
        QCOMPARE(j.state().page, 1);
        QCOMPARE(j.state().error,
                 std::optional<QString>("Сервер отвечает ошибкой. Попробуйте позже."));
        QCOMPARE(j.ids(), QStringList({"all-0a", "all-0b"}));
        failing = false;
        j.journal().loadMoreJournal();
        QVERIFY(!j.state().error);
        QVERIFY(j.settle());
        QCOMPARE(j.state().page, 2);
        QCOMPARE(j.ids(), QStringList({"all-0a", "all-0b", "all-1a", "all-1b"}));
    }

    // An answer to a page asked for before the latest reload belongs to another filter: it is
    // dropped, whether it was a next page or an older reload, and loading stays set until the
    // latest request answers.
    void answersOfAnOlderFilterAreDropped_data()
    {
        QTest::addColumn<bool>("olderIsNextPage");
        QTest::newRow("a next page of the old filter") << true;
        QTest::newRow("an older reload") << false;
    }
    void answersOfAnOlderFilterAreDropped()
    {
        QFETCH(bool, olderIsNextPage);
        PagedJournal j;
        j.journal().reloadJournal();
        QVERIFY(j.settle());
        // The old filter's answers come late; the new filter's at once.
        j.answer = [&j](int page, const QString& number) {
            const CannedReply reply = j.pageOf(page, number);
            return number.isEmpty() ? reply.delayed(400) : reply;
        };
        if (olderIsNextPage)
            j.journal().loadMoreJournal();
        else
            j.journal().reloadJournal();
        QVERIFY(awaitUntil([&j] { return j.asked().size() == 2; }));
        j.journal().setJournalObjectNumber("7");
        j.journal().reloadJournal();
        QVERIFY(awaitUntil([&j] { return j.ids().value(0) == u"7-0a"; }));
        QVERIFY(!j.state().loading);
        // Long after the old answer came.
        QTest::qWait(600);
        QCOMPARE(j.ids(), QStringList({"7-0a", "7-0b"}));
        QCOMPARE(j.state().page, 1);
        QVERIFY(!j.state().loading);
        QVERIFY(!j.state().error);
    }

    // An older reload that answers first changes nothing: the rows stay and loading stays set
    // until the latest reload answers.
    void loadingFollowsTheLatestReload()
    {
        PagedJournal j;
        j.answer = [&j](int page, const QString& number) {
            const CannedReply reply = j.pageOf(page, number);
            return reply.delayed(number == u"new" ? 500 : 100);
        };
        j.journal().reloadJournal();
        j.journal().setJournalObjectNumber("new");
        j.journal().reloadJournal();
        QVERIFY(awaitUntil([&j] { return j.asked().size() == 2; }));
        QTest::qWait(300);
        QVERIFY(j.state().loading);
        QVERIFY(j.ids().isEmpty());
        QVERIFY(j.settle());
        QCOMPARE(j.ids(), QStringList({"new-0a", "new-0b"}));
    }

    // The panel's setters: each changes its field and reloads once, 350 ms after the last change.
    void codeTogglesFollowTheirRules_data()
    {
        QTest::addColumn<QStringList>("toggled");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("added in upper case")
            << QStringList{"alarm_fire"} << QStringList{"ALARM_FIRE"} << true;
        QTest::newRow("added at the end") << QStringList{"B", "A"} << QStringList{"B", "A"} << true;
        QTest::newRow("a second toggle removes it")
            << QStringList{"alarm_fire", "ALARM_FIRE"} << QStringList{} << true;
        QTest::newRow("unknown changes nothing")
            << QStringList{"unknown"} << QStringList{} << false;
        QTest::newRow("empty changes nothing") << QStringList{""} << QStringList{} << false;
    }
    void codeTogglesFollowTheirRules()
    {
        QFETCH(QStringList, toggled);
        QFETCH(QStringList, codes);
        QFETCH(bool, reloads);
        PagedJournal j;
        for (const QString& code : toggled) {
            j.journal().toggleJournalEventCode(code);
            j.console.time->advanceMs(100);
        }
        QCOMPARE(j.state().eventCodes, codes);
        j.console.time->advanceMs(350);
        if (reloads) {
            QVERIFY(awaitUntil([&j] { return j.asked().size() == 1; }));
            const QJsonObject body =
                j.console.service.requestsTo("journal/filter").first().json().toObject();
            QCOMPARE(body.contains("eventCodes"), !codes.isEmpty());
        }
        QTest::qWait(50);
        QCOMPARE(j.asked().size(), reloads ? 1 : 0);
    }

    void typingReloadsOnceWithTheWholeText()
    {
        PagedJournal j;
        j.journal().selectJournalEventType("t-1");
        for (const char* typed : {"1", "12", " 12"}) {
            j.journal().setJournalObjectNumber(typed);
            j.console.time->advanceMs(349);
        }
        QTest::qWait(30);
        QCOMPARE(j.asked().size(), 0);
        j.console.time->advanceMs(1);
        QVERIFY(awaitUntil([&j] { return j.asked().size() == 1; }));
        // Sent as typed; only the live filter trims it.
        QCOMPARE(j.asked(), QStringList{" 12:0"});
        QCOMPARE(j.state().typeId, QString("t-1"));
        // Selecting the selected type keeps it and reloads again.
        j.journal().selectJournalEventType("t-1");
        QCOMPARE(j.state().typeId, QString("t-1"));
        j.console.time->advanceMs(350);
        QVERIFY(awaitUntil([&j] { return j.asked().size() == 2; }));
    }

    // "Reset all" clears what was chosen, sets the last seven days up to today's end and reloads
    // at once; the dictionaries stay.
    void resetAllReloadsTheLastWeekAtOnce()
    {
        PagedJournal j;
        j.journal().setJournalTimeRange({"2020-01-01", "07:30", "2020-01-31", "18:00"});
        j.journal().setJournalObjectNumber("12");
        j.journal().toggleJournalEventCode("ALARM_FIRE");
        j.journal().selectJournalEventType("t-1");
        j.journal().resetJournalFilter();
        QVERIFY(awaitUntil([&j] { return j.asked().size() == 1; }));
        const QDate today = j.console.time->now().toLocalTime().date();
        const JournalState& s = j.state();
        QVERIFY(s.typeId.isEmpty() && s.objectNumber.isEmpty() && s.eventCodes.isEmpty());
        QCOMPARE(s.fromDate, today.addDays(-7).toString(Qt::ISODate));
        QCOMPARE(s.fromTime, QString("00:00"));
        QCOMPARE(s.toDate, today.toString(Qt::ISODate));
        QCOMPARE(s.toTime, QString("23:59"));
        QVERIFY(s.endFollowsToday);
        const QJsonObject body =
            j.console.service.requestsTo("journal/filter").first().json().toObject();
        QCOMPARE(body["from"].toString(), today.addDays(-7).toString(Qt::ISODate) + "T00:00");
        QCOMPARE(body["to"].toString(), today.toString(Qt::ISODate) + "T23:59");
        QCOMPARE(body["hubNumber"].toString(), QString());
    }

    // The code dictionary is asked for only while none is held; a failed load keeps it empty
    // and the next set-up asks again.
    void theCodeDictionaryLoadsWhileEmpty()
    {
        SignedIn console;
        int calls = 0;
        console.service.server().route(
            "GET", "/api/v1/journal/dictionary/event-codes", [&calls](const dev::ReceivedRequest&) {
                return ++calls == 1 ? CannedReply::text(500, "down")
                                    : CannedReply::envelope(jsonValue(R"([{"code": "x"}])"));
            });
        JournalFilterNotifier& journal = console.scope->notifier(journalFilterProvider);
        const auto codes = [&] {
            return console.scope->read(journalFilterProvider).codeDictionary;
        };
        journal.loadEventCodeDictionary();
        QVERIFY(awaitUntil([&] { return calls == 1; }));
        QTest::qWait(50);
        QVERIFY(codes().isEmpty());
        journal.loadEventCodeDictionary();
        QVERIFY(awaitUntil([&] { return !codes().isEmpty(); }));
        QCOMPARE(codes().first().code, QString("X"));
        journal.loadEventCodeDictionary();
        QTest::qWait(50);
        QCOMPARE(calls, 2);
    }
};

ZT_TEST_MAIN(JournalPagingTest)
#include "JournalPagingTest.moc"
