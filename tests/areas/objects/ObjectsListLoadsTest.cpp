/*
 * Checks how the objects list loads, pages, reloads, filters and searches, and what it keeps when
 * the service refuses. ServedObjects signs in and answers list requests from pageOf(), while
 * single replies put in the server's queue take the place of that answer for one request. Tests
 * drive the notifier, wait for its future, then compare the state with the requests that were
 * sent. Requests for rows and requests for counters share one path and differ in size, so
 * rowRequests() separates them. Tests of the search pause create the session with still time and
 * move it by hand.
 */
#include "areas/objects/ObjectsListNotifier.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::ReceivedRequest;

namespace {

const QString kUnified = QStringLiteral("hub/getObjects/unified");
const QString kRequests = QStringLiteral("monitoring-request/filter");

// The number is readable back from the id, so a test can tell by "h-50" that an item is the first
// of the second page of fifty.
QJsonObject hubElement(int n)
{
    const QString id = QStringLiteral("h-%1").arg(n);
    return QJsonObject{
        {"rowType", "HUB"},
        {"object", QJsonObject{{"id", id},
                               {"hubId", id},
                               {"hubNumber", QString::number(n)},
                               {"facilityName", QStringLiteral("Объект %1").arg(n)}}}};
}

// The list the test serves: total objects as pages of the asked size; the counters say which
// page they came with, so that a test sees whose counters it holds.
CannedReply pageOf(const ReceivedRequest& request, int total)
{
    // Page numbers start at 0. With 120 objects and a size of 50, page 2 holds h-100 to h-119, and
    // hasNext is false because 150 is not below 120.
    const QJsonObject body = request.json().toObject();
    const int page = body.value("page").toInt();
    const int size = body.value("size").toInt();
    QJsonArray items;
    for (int n = page * size; n < qMin(total, (page + 1) * size); ++n)
        items.append(hubElement(n));
    // ARMED is the page number and fromUsers is 10 plus it, so page 1 answers with 1 and 11. These
    // are marks for the tests, not real totals.
    return CannedReply::envelope(
        QJsonObject{{"items", items},
                    {"counts", QJsonObject{{"ALL", total}, {"ARMED", page}}},
                    {"monitoringRequests", QJsonObject{{"fromUsers", 10 + page}}},
                    {"page", page},
                    {"size", size},
                    {"hasNext", (page + 1) * size < total},
                    {"totalElements", total}});
}

// The ids carry page and row, so rows of different pages never share one. totalPage is fixed at 2,
// whichever page is built.
QJsonObject requestsPage(int page, int count, bool hasNext)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"id", QStringLiteral("r-%1-%2").arg(page).arg(i)},
                                {"objectTitle", QStringLiteral("Дом %1").arg(i)},
                                {"dateOfRequest", "2026-12-01T10:00:00"}});
    return QJsonObject{{"data", rows}, {"page", page}, {"hasNext", hasNext}, {"totalPage", 2}};
}

struct ServedObjects : SignedIn
{
    explicit ServedObjects(int total = 120, bool stillTime = false)
        : SignedIn(SignedInOptions{.stillTime = stillTime})
    {
        // The total is captured by value because the handler is called long after the
        // constructor's parameter is gone.
        service.server().route(
            "POST", "/api/v1/" + kUnified,
            [total](const ReceivedRequest& request) { return pageOf(request, total); });
    }
    ObjectsListNotifier& objects() { return scope->notifier(objectsListProvider); }
    const ObjectsListState& state() { return scope->read(objectsListProvider); }
    QList<ReceivedRequest> unified() const { return service.requestsTo(kUnified); }
    // The list requests that asked for rows, not for the counters alone.
    QList<QJsonObject> rowRequests() const
    {
        QList<QJsonObject> bodies;
        for (const ReceivedRequest& request : unified()) {
            // A request for the counters alone asks for a size of 1, so anything larger is a
            // request for rows.
            if (request.json()["size"].toInt() > 1)
                bodies.append(request.json().toObject());
        }
        return bodies;
    }
    // The queued reply is used for the next list request, ahead of the route, and later requests
    // get pageOf() again. It need not be a refusal: one test queues an odd success.
    void refuseNext(CannedReply reply)
    {
        service.server().enqueue("POST", "/api/v1/" + kUnified, reply);
    }
    // Waits in real time, even when the session's time stands still, so that a request that should
    // not have been sent has the chance to show up before the count is checked.
    void settle() { QTest::qWait(50); }
};

} // namespace

class ObjectsListLoadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextPagesAppendWithTheirObjectCounters()
    {
        ServedObjects session;
        QVERIFY(await(session.objects().loadObjectsList()));
        QCOMPARE(session.state().items.size(), 50);
        QVERIFY(session.state().hasNext);
        QCOMPARE(session.state().requestCounts.value("REQUEST_USERS"), 10);

        QVERIFY(await(session.objects().loadMoreObjects()));
        QCOMPARE(session.state().items.size(), 100);
        QCOMPARE(session.state().items.at(50).id, "h-50");
        QCOMPARE(session.state().page, 1);
        // Page 1 answered with ARMED 1, so the object counters are those of the latest page.
        QCOMPARE(session.state().counts.value("ARMED"), 1);
        // The request counters are the first page's until a first page or a reload.
        QCOMPARE(session.state().requestCounts.value("REQUEST_USERS"), 10);

        QVERIFY(await(session.objects().loadMoreObjects()));
        QCOMPARE(session.state().items.size(), 120);
        QVERIFY(!session.state().hasNext);
        // The list has no next page any more, so this call finishes without a request: four calls,
        // three requests.
        QVERIFY(await(session.objects().loadMoreObjects()));
        QCOMPARE(session.rowRequests().size(), 3);
    }

    // Three loaded pages of 50 are asked for again as one page 0 of 150. The state still says page
    // 2 afterwards, not the 0 that was sent, so it goes on describing how far the list is loaded.
    // The selected h-120 lies on the third page and would be missing from a reload of the first
    // page only.
    void aReloadAsksForEveryLoadedPageAtOnce()
    {
        ServedObjects session(200);
        QVERIFY(await(session.objects().loadObjectsList()));
        QVERIFY(await(session.objects().loadMoreObjects()));
        QVERIFY(await(session.objects().loadMoreObjects()));
        session.objects().selectObject(session.state().items.at(120));
        QVERIFY(await(session.objects().reloadObjectsList()));
        const QJsonObject reload = session.rowRequests().last();
        QCOMPARE(reload.value("page").toInt(), 0);
        QCOMPARE(reload.value("size").toInt(), 150);
        QCOMPARE(session.state().page, 2);
        QCOMPARE(session.state().items.size(), 150);
        QCOMPARE(session.state().selected->id, "h-120");
        QCOMPARE(session.state().requestCounts.value("REQUEST_USERS"), 10);
    }

    void aRefusedOrMisshapenPageFailsTheLoad_data()
    {
        QTest::addColumn<QVariant>("reply");
        // The first three replies fail by their HTTP status. The last two arrive as successes but
        // hold items that are not a list, and they must count as failures rather than as an empty
        // page.
        QTest::newRow("403 with an error envelope") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        QTest::newRow("404 as text") << QVariant::fromValue(CannedReply::text(404, "none"));
        QTest::newRow("429") << QVariant::fromValue(CannedReply::text(429, "slow down"));
        QTest::newRow("items as an object")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"items", QJsonObject{}}}));
        QTest::newRow("items as a text")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"items", "none"}}));
    }
    void aRefusedOrMisshapenPageFailsTheLoad()
    {
        QFETCH(QVariant, reply);
        ServedObjects session;
        QVERIFY(await(session.objects().loadObjectsList()));
        session.objects().selectObject(session.state().items.at(3));
        // A copy taken before the failing load, to compare with the state after it.
        const ObjectsListState before = session.state();
        // Created after the first load, so it records only what the failing load writes.
        LogRecorder log;
        session.refuseNext(reply.value<CannedReply>());
        // The future finishes normally although the load fails; the failure shows in the log, and
        // loading must be switched off again.
        QVERIFY(await(session.objects().loadObjectsList()));
        QCOMPARE(session.state().items, before.items);
        QCOMPARE(session.state().counts, before.counts);
        QCOMPARE(session.state().requestCounts, before.requestCounts);
        QCOMPARE(session.state().selected, before.selected);
        QVERIFY(!session.state().loading);
        QCOMPARE(log.matching("✗ Could not load the objects list").size(), 1);
    }

    void aSuccessfulAnswerWithoutDataIsTheEmptyPage()
    {
        ServedObjects session;
        QVERIFY(await(session.objects().loadObjectsList()));
        // The envelope's code is 7 but the HTTP status is 200 and there is no data. That counts as
        // an empty page, so the 50 loaded rows and the counters are cleared, where a refusal would
        // have kept them.
        session.refuseNext(CannedReply::envelope(QJsonValue::Undefined, 7, "odd", 200));
        QVERIFY(await(session.objects().loadObjectsList()));
        QVERIFY(session.state().items.isEmpty());
        QVERIFY(session.state().counts.isEmpty());
        QCOMPARE(session.state().totalElements, 0);
    }

    void aRequestCategoryLoadsItsPendingRequests_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("installers") << "REQUEST_INSTALLERS"
                                    << QJsonObject{{"status", "PENDING"},
                                                   {"type", "REQUEST_MONITORING"},
                                                   {"source", "ENGINEER"},
                                                   {"page", 0},
                                                   {"size", 20}};
        QTest::newRow("users") << "REQUEST_USERS"
                               << QJsonObject{{"status", "PENDING"},
                                              {"type", "REQUEST_MONITORING"},
                                              {"source", "END_USER"},
                                              {"page", 0},
                                              {"size", 20}};
        // Removal and deletion are told apart by type and send no source. The bodies are compared
        // whole, so a source sent as empty or null would fail.
        QTest::newRow("removal") << "REQUEST_REMOVAL"
                                 << QJsonObject{{"status", "PENDING"},
                                                {"type", "REMOVE_MONITORING"},
                                                {"page", 0},
                                                {"size", 20}};
        QTest::newRow("deletion") << "REQUEST_DELETION"
                                  << QJsonObject{{"status", "PENDING"},
                                                 {"type", "PENDING_DELETION"},
                                                 {"page", 0},
                                                 {"size", 20}};
    }
    void aRequestCategoryLoadsItsPendingRequests()
    {
        QFETCH(QString, category);
        QFETCH(QJsonObject, body);
        ServedObjects session;
        // Only the objects path has a route, so both pages of requests are queued in the order in
        // which they will be asked for: 20 rows with more to come, then the last 3.
        session.service.server().enqueue("POST", "/api/v1/" + kRequests,
                                         CannedReply::envelope(requestsPage(0, 20, true)));
        session.service.server().enqueue("POST", "/api/v1/" + kRequests,
                                         CannedReply::envelope(requestsPage(1, 3, false)));
        QVERIFY(await(session.objects().setObjectsFilter(category)));
        QVERIFY(session.state().showsRequests());
        QCOMPARE(session.state().requests.size(), 20);
        QVERIFY(session.state().requestsHasNext);
        const auto sent = session.service.requestsTo(kRequests);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().toObject(), body);
        // The counters come along; no rows of objects are asked for.
        QTRY_COMPARE(session.unified().size(), 1);
        QCOMPARE(session.unified().first().json()["size"].toInt(), 1);
        QCOMPARE(session.unified().first().json()["filter"].toString(), category);

        // Next pages are the requests' own; an objects page is not asked for.
        QVERIFY(await(session.objects().loadMoreObjects()));
        QVERIFY(await(session.objects().loadMoreMonitoringRequests()));
        QCOMPARE(session.state().requests.size(), 23);
        QCOMPARE(session.state().requestsPage, 1);
        QVERIFY(!session.state().requestsHasNext);
        QCOMPARE(session.service.requestsTo(kRequests).last().json()["page"].toInt(), 1);
        // The second page said there is no next one, so this call sends nothing and the count of
        // requests stays at 2.
        QVERIFY(await(session.objects().loadMoreMonitoringRequests()));
        QCOMPARE(session.service.requestsTo(kRequests).size(), 2);
        QVERIFY(session.rowRequests().isEmpty());
    }

    // With a request category chosen, reloading asks for the requests instead of the objects. When
    // that is refused, the two loaded ones stay and loading ends.
    void aRefusedRequestsPageKeepsTheRequests()
    {
        ServedObjects session;
        session.service.server().enqueue("POST", "/api/v1/" + kRequests,
                                         CannedReply::envelope(requestsPage(0, 2, false)));
        QVERIFY(await(session.objects().setObjectsFilter("REQUEST_USERS")));
        session.service.server().enqueue(
            "POST", "/api/v1/" + kRequests,
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        QVERIFY(await(session.objects().reloadObjectsList()));
        QCOMPARE(session.state().requests.size(), 2);
        QVERIFY(!session.state().loading);
    }

    // The search text is still waiting for its pause when the filter is chosen. The filter's load
    // takes the text along at once, so the waiting load must be dropped.
    void choosingAFilterClearsTheSelectionAndTheWaitingSearch()
    {
        ServedObjects session(120, true);
        QVERIFY(await(session.objects().loadObjectsList()));
        session.objects().selectObject(session.state().items.first());
        session.objects().setObjectsSearch("Объект 7");
        QVERIFY(await(session.objects().setObjectsFilter("OFFLINE")));
        QVERIFY(!session.state().selected);
        // Longer than the 350 ms pause, so a search load left waiting would be sent now and make
        // three requests instead of two.
        session.time->advanceMs(400);
        session.settle();
        const QList<QJsonObject> sent = session.rowRequests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().value("filter").toString(), "OFFLINE");
        QCOMPARE(sent.last().value("search").toString(), "Объект 7");

        // Resetting takes the search away with the filter.
        QVERIFY(await(session.objects().setObjectsFilter("ALL", QString())));
        QCOMPARE(session.rowRequests().last().value("search").toString(), "");
        QCOMPARE(session.state().search, "");
    }

    void typingLoadsOnceAfterThePause()
    {
        ServedObjects session(120, true);
        // Leading and trailing blanks, a quote, a backslash and 2000 Cyrillic letters: the text
        // tests JSON escaping and length along with trimming.
        const QString typed = QStringLiteral("  \"Аб\\ ") + QString(2000, u'я') + u' ';
        session.objects().setObjectsSearch("  \"");
        QCOMPARE(session.state().search, "  \"");
        session.time->advanceMs(200);
        session.objects().setObjectsSearch(typed);
        QCOMPARE(session.state().search, typed);
        // Typing again restarts the 350 ms pause. Had the first pause gone on, it would have ended
        // 150 ms after the second text, and a request would already be there at 349 ms. One more
        // millisecond completes the new pause.
        session.time->advanceMs(349);
        session.settle();
        QCOMPARE(session.rowRequests().size(), 0);
        session.time->advanceMs(1);
        QTRY_COMPARE(session.rowRequests().size(), 1);
        // Sent trimmed, as one JSON text; the state keeps it as typed.
        QCOMPARE(session.rowRequests().first().value("search").toString(), typed.trimmed());
        QCOMPARE(session.state().search, typed);

        // The same text again waits for nothing.
        session.objects().setObjectsSearch(typed);
        session.time->advanceMs(1000);
        session.settle();
        QCOMPARE(session.rowRequests().size(), 1);
    }

    // A change reported while a next page is loading must not start a reload in between. It is
    // remembered and paid by one extra load after the next first load.
    void aChangeDuringANextPageIsOwedToTheNextFirstLoad()
    {
        ServedObjects session;
        session.objects().setLiveUpdates(true);
        QVERIFY(await(session.objects().loadObjectsList()));
        const QFuture<void> more = session.objects().loadMoreObjects();
        // Called before the page has been awaited, so the change falls into the running load.
        session.objects().onObjectsChanged();
        QVERIFY(await(more));
        session.settle();
        // One first page and one next page: the change has not caused a request so far.
        QCOMPARE(session.rowRequests().size(), 2);

        QVERIFY(await(session.objects().loadObjectsList()));
        // The explicit load is the third request and the owed one the fourth. The count is checked
        // again after settling, since the debt must be paid only once.
        QTRY_COMPARE(session.rowRequests().size(), 4);
        session.settle();
        QCOMPARE(session.rowRequests().size(), 4);
        // The owed reload asks for 50, not 100, because the load before it went back to a single
        // page.
        QCOMPARE(session.rowRequests().last().value("size").toInt(), 50);
    }
};

ZT_TEST_MAIN(ObjectsListLoadsTest)

#include "ObjectsListLoadsTest.moc"
