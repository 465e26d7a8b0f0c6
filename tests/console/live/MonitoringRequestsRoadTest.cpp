/*
 * Exercises the monitoring requests through the notifier of the objects list instead of through
 * clicks, and compares its state with the traffic the service recorded. A fixture signs in, opens
 * the objects page and waits for the first load; its helpers load a category to the end, find a
 * request and open its object. Start-up sends requests of its own, so tests note how many were
 * sent before an action and look only at what came later. Each data row builds its own console and
 * so begins with the full set of requests again.
 */
#include "app/router/RouterProviders.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/NavigationShell.h"
#include "devserver/DemoObjects.h"
#include "devserver/DemoObjectsCatalog.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QJsonObject>
#include <QtCore/QSet>

using namespace zt;
using namespace zt::testing;

// Lets the expected outcome travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace monitoring_requests_road_test {

// The path by which the service double is asked for the list requests it received.
const QString kFilter = QStringLiteral("monitoring-request/filter");
// The one category here that needs more than one page, used wherever paging or reloading matters.
const QString kInstallers = QStringLiteral("REQUEST_INSTALLERS");

// The whole console on the double in English, on the objects page, whose list holds the
// company's pending monitoring requests under its four request categories.
struct RequestsConsole : WholeConsole
{
    RequestsConsole() : WholeConsole({.login = kOperator})
    {
        scope->read(routerProvider).go(QStringLiteral("/objects"));
        // Waits for rows and for an idle list, so the first load doesn't mix with the requests a
        // test sends next.
        awaitUntil([&] { return !state().items.isEmpty() && !state().loading; });
    }

    ObjectsListNotifier& objects() { return scope->notifier(objectsListProvider); }
    // Read anew on each call. A test that compares before and after has to copy what it needs
    // first.
    const ObjectsListState& state() { return scope->read(objectsListProvider); }
    // Gives -1 for a category without a count, so a missing counter can't pass for zero.
    int counter(const QString& category) { return state().requestCounts.value(category, -1); }

    // The category chosen, then every further page asked for until none follows.
    bool listWhole(const QString& category)
    {
        if (!await(objects().setObjectsFilter(category)))
            return false;
        // The filter brought page 0, and each round adds one more. With 47 requests at 20 a page,
        // two rounds are enough. The limit of ten keeps a service that always reports another page
        // from looping forever.
        for (int guard = 0; guard < 10 && state().requestsHasNext; ++guard) {
            if (!await(objects().loadMoreMonitoringRequests()))
                return false;
        }
        return awaitUntil([&] { return !state().loading && !state().loadingMore; });
    }

    // Searches only the pages loaded so far, hence the use of listWhole beforehand. Returns a
    // copy, which stays valid when the list is reloaded.
    std::optional<MonitoringRequest> listed(const QString& id)
    {
        for (const MonitoringRequest& request : state().requests) {
            if (request.id == id)
                return request;
        }
        return std::nullopt;
    }

    // The pages of the filter asked for since `from` requests were sent.
    QList<int> pagesAsked(qsizetype from) const
    {
        QList<int> pages;
        const QList<dev::ReceivedRequest> sent = service.requestsTo(kFilter);
        // `from` is the number of requests noted before the action, so earlier ones are skipped.
        // If one was sent before and three pages followed, the result is 0, 1, 2. A body without a
        // numeric page gives -1.
        for (qsizetype i = from; i < sent.size(); ++i)
            pages << sent.at(i).json()[u"page"].toInt(-1);
        return pages;
    }

    // The id of the object whose card is shown; empty while none is.
    QString shownCardId() const
    {
        // Each step may be missing while pages change, so every pointer is checked and the
        // function can be polled. A card that exists but is hidden counts as not shown.
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        auto* section = shell ? dynamic_cast<ObjectsSectionPage*>(shell->page()) : nullptr;
        ObjectCardPage* card = section ? section->cardPage() : nullptr;
        return card && card->cardView() && card->cardView()->isVisible()
                   ? card->cardView()->object().id
                   : QString();
    }

    // What a tap on a request's row opens: its hub record when it carries one, else the object
    // of its device id, else of its hub id.
    bool openRequestObject(const MonitoringRequest& request)
    {
        // The record is enough to select the object without a lookup, so this also works for an
        // object the loaded list doesn't hold.
        if (request.hubResponse) {
            objects().selectObject(parseHubObjectRow(*request.hubResponse));
            return true;
        }
        // The order is the rule: the device id is tried first, and the hub id only when the first
        // is empty or finds nothing.
        for (const QString& key : {request.nodaDeviceId, request.hubId}) {
            if (key.isEmpty())
                continue;
            QFuture<bool> found = objects().selectObjectById(key);
            // The future must finish and also report true; a lookup that ends without an object
            // moves on to the next key.
            if (await(found) && found.result())
                return true;
        }
        return false;
    }
};

std::optional<QString> outcomeOf(QFuture<std::optional<QString>> future)
{
    // An empty optional means success, so a wait that runs out needs a text of its own, or it
    // would pass as an approval.
    if (!await(future))
        return QStringLiteral("not finished");
    return future.result();
}

} // namespace monitoring_requests_road_test

using namespace monitoring_requests_road_test;

// The pending monitoring requests of the objects list over real sockets: each category lists
// and pages, requests are approved and rejected, the service's refusals are told, and a
// request opens its object.
class MonitoringRequestsRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachCategoryListsItsRequestsPageByPage_data()
    {
        QTest::addColumn<QString>("category");
        // The request body expected for every page, without the page number.
        QTest::addColumn<QJsonObject>("asked");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("pages");
        // Requests with the date and the name their rows show, as "id|date|name".
        QTest::addColumn<QStringList>("shown");
        // 47 requests at 20 a page make two full pages and a third with 7.
        QTest::newRow("installers: three pages")
            << kInstallers
            << QJsonObject{{"status", "PENDING"},
                           {"type", "REQUEST_MONITORING"},
                           {"source", "ENGINEER"},
                           {"size", 20}}
            << 47 << QList<int>{0, 1, 2}
            << QStringList{QStringLiteral("mr-1|17/12/2026 19:15|Кафе «Көктем»")};
        QTest::newRow("users") << "REQUEST_USERS"
                               << QJsonObject{{"status", "PENDING"},
                                              {"type", "REQUEST_MONITORING"},
                                              {"source", "END_USER"},
                                              {"size", 20}}
                               << 4 << QList<int>{0}
                               << QStringList{"mr-48|16/12/2026 09:40|*",
                                              "mr-49|*|" +
                                                  dev::DemoObjectsCatalog::requestedDeviceId(),
                                              "mr-51|16/12/2026 16:15|*"};
        // Unlike the two categories above, this one and the next are asked for without a source,
        // and the exact comparison of bodies would catch one being sent.
        QTest::newRow("removal") << "REQUEST_REMOVAL"
                                 << QJsonObject{{"status", "PENDING"},
                                                {"type", "REMOVE_MONITORING"},
                                                {"size", 20}}
                                 << 3 << QList<int>{0} << QStringList{"mr-54|—|*"};
        QTest::newRow("deletion") << "REQUEST_DELETION"
                                  << QJsonObject{{"status", "PENDING"},
                                                 {"type", "PENDING_DELETION"},
                                                 {"size", 20}}
                                  << 2 << QList<int>{0} << QStringList{};
    }
    void eachCategoryListsItsRequestsPageByPage()
    {
        QFETCH(QString, category);
        QFETCH(QJsonObject, asked);
        QFETCH(int, count);
        QFETCH(QList<int>, pages);
        QFETCH(QStringList, shown);
        RequestsConsole c;
        // Taken before the category is chosen, so the checks below cover only this test's
        // requests.
        const qsizetype before = c.service.requestsTo(kFilter).size();
        QVERIFY(c.listWhole(category));
        QVERIFY(c.state().showsRequests());
        // Each page once, however the list was scrolled meanwhile.
        QCOMPARE(c.pagesAsked(before), pages);
        for (dev::ReceivedRequest sent : c.service.requestsTo(kFilter).mid(before)) {
            QJsonObject body = sent.json().toObject();
            // The page number is the only field that may differ between the pages. All that
            // remains must equal the expected body exactly, so an extra field fails as well.
            body.remove("page");
            QCOMPARE(body, asked);
        }
        QCOMPARE(c.state().requests.size(), count);
        // The counter comes separately from the rows, and the two must agree once the whole
        // category is loaded.
        QCOMPARE(c.counter(category), count);
        QSet<QString> ids;
        for (const MonitoringRequest& request : c.state().requests) {
            QCOMPARE(request.type, asked.value("type").toString());
            ids.insert(request.id);
        }
        // A page added twice, or pages that overlap, would repeat ids and make the set smaller
        // than the list.
        QCOMPARE(ids.size(), count);
        QVERIFY(!c.state().requestsHasNext);
        for (const QString& expected : shown) {
            const QStringList parts = expected.split(u'|');
            const std::optional<MonitoringRequest> request = c.listed(parts.at(0));
            QVERIFY2(request, qPrintable(parts.at(0)));
            // A star leaves that cell unchecked: "mr-48|16/12/2026 09:40|*" compares the date and
            // not the name.
            if (parts.at(1) != "*")
                QCOMPARE(monitoringRequestDateCell(*request), parts.at(1));
            if (parts.at(2) != "*")
                QCOMPARE(monitoringRequestDisplayName(*request), parts.at(2));
        }
    }

    // One request approved, one rejected with a reason, one refused as served by another
    // company and one taken without the record coming back, one after another in one list.
    void decisionsLowerTheCounterOnceAndRefusalsReload_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("reason");
        // Empty when the decision succeeds, otherwise the message the operator gets.
        QTest::addColumn<std::optional<QString>>("outcome");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<bool>("stays");
        QTest::newRow("approved") << "mr-2"
                                  << "" << std::optional<QString>() << false << false;
        QTest::newRow("rejected with a reason")
            << "mr-1" << QStringLiteral("Объект вне зоны «Шұғыла»") << std::optional<QString>()
            << false << false;
        // The only row whose request stays: the list is loaded again, and the counter must remain
        // at 47.
        QTest::newRow("code 14")
            << "mr-3"
            << ""
            << std::optional<QString>(
                   "The object is served by another company — the request stays in the queue")
            << true << true;
        // Told as a failure, yet the request is gone after the reload and the counter drops by
        // one, so the message alone doesn't say whether the request is still pending.
        QTest::newRow("code 0 with data null")
            << "mr-4"
            << "" << std::optional<QString>("Could not approve the request") << true << false;
    }
    void decisionsLowerTheCounterOnceAndRefusalsReload()
    {
        QFETCH(QString, id);
        QFETCH(QString, reason);
        QFETCH(std::optional<QString>, outcome);
        QFETCH(bool, reloaded);
        QFETCH(bool, stays);
        RequestsConsole c;
        QVERIFY(c.listWhole(kInstallers));
        QVERIFY(c.listed(id));
        const int counted = c.counter(kInstallers);
        QCOMPARE(counted, 47);
        // Noted after the whole category was loaded, so only a reload caused by the decision is
        // counted.
        const qsizetype loads = c.service.requestsTo(kFilter).size();
        // The data has no column for the kind of decision; an empty reason means approve.
        const bool approve = reason.isEmpty();

        QCOMPARE(outcomeOf(approve ? c.objects().approveRequest(id)
                                   : c.objects().rejectRequest(id, reason)),
                 outcome);
        const QString path = "monitoring-request/" + id +
                             (approve ? QStringLiteral("/approve") : QStringLiteral("/reject"));
        // Exactly one call, so a decision that was sent twice would fail here.
        QCOMPARE(c.service.requestsTo(path).size(), 1);
        if (!approve) {
            QCOMPARE(c.service.requestsTo(path).first().json().toObject(),
                     (QJsonObject{{"reason", reason}}));
        }
        if (reloaded) {
            // The category again from its first page, with the counters.
            QCOMPARE(c.pagesAsked(loads), QList<int>{0});
            // A reload starts over, so the 47 loaded rows shrink to the 20 of the first page.
            QCOMPARE(c.state().requests.size(), 20);
        } else {
            // A success takes the row out locally: no list request is sent, and 47 rows become 46.
            QCOMPARE(c.pagesAsked(loads), QList<int>{});
            QCOMPARE(c.state().requests.size(), 46);
        }
        QCOMPARE(bool(c.listed(id)), stays);
        // Polled, because the counters may settle after the decision itself has finished. The
        // value is 47 for the request that stays and 46 for the others.
        QTRY_COMPARE(c.counter(kInstallers), stays ? counted : counted - 1);
        // Lowered once: the counters the service counts agree after a refresh.
        QVERIFY(await(c.objects().refreshObjectsListCounts()));
        // A second lowering would show as 45 here, or as a difference from the value seen before
        // the refresh.
        QCOMPARE(c.counter(kInstallers), stays ? counted : counted - 1);
    }

    // The service refusing the requests (403 with an error envelope) fails the load: the rows,
    // the counters and the paging stay as they were, and the failure is logged.
    void aRefusedFilterKeepsTheRequests()
    {
        RequestsConsole c;
        QVERIFY(c.listWhole(QStringLiteral("REQUEST_REMOVAL")));
        // A copy, since the state is read again after the refused load and compared with it.
        const QList<MonitoringRequest> listed = c.state().requests;
        QCOMPARE(listed.size(), 3);
        // Switched on only after the category has loaded, so there is something to keep.
        c.service.service().area<dev::DemoObjects>().setRefusingRequests(true);
        LogRecorder log;
        const qsizetype before = c.service.requestsTo(kFilter).size();
        // The future finishes even though the service refuses; the failure shows in the log and
        // not in the wait.
        QVERIFY(await(c.objects().loadMonitoringRequests()));
        // One request and no more: the refused load isn't repeated by itself.
        QCOMPARE(c.service.requestsTo(kFilter).size(), before + 1);
        QCOMPARE(c.state().requests, listed);
        QCOMPARE(c.counter(QStringLiteral("REQUEST_REMOVAL")), 3);
        QVERIFY(!c.state().loading);
        QVERIFY(!log.matching("403").isEmpty());
    }

    // A request's row opens its hub record, else the listed object of its device id or hub id.
    void aRequestOpensItsObject_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("id");
        // Left empty for a request that carries its hub record; the test then takes the expected
        // id from the request.
        QTest::addColumn<QString>("techId");
        QTest::newRow("its hub record, not in the loaded list") << kInstallers << "mr-5"
                                                                << "";
        QTest::newRow("by its device id")
            << "REQUEST_USERS"
            << "mr-49" << dev::DemoObjectsCatalog::requestedDeviceId();
        QTest::newRow("by its hub id") << "REQUEST_USERS"
                                       << "mr-50" << dev::DemoObjectsCatalog::liveHubDeviceId();
    }
    void aRequestOpensItsObject()
    {
        QFETCH(QString, category);
        QFETCH(QString, id);
        QFETCH(QString, techId);
        RequestsConsole c;
        QVERIFY(c.listWhole(category));
        const std::optional<MonitoringRequest> request = c.listed(id);
        QVERIFY(request);
        // Ties the data to the service: a record must be present exactly when the expected id was
        // left empty, so a row can't pass by the wrong way of opening.
        QCOMPARE(bool(request->hubResponse), techId.isEmpty());
        if (techId.isEmpty())
            techId = request->hubId;
        QVERIFY(c.openRequestObject(*request));
        QVERIFY(c.state().selected);
        // The selection is compared by techId, while the card below is compared by the object's
        // own id.
        QCOMPARE(c.state().selected->techId, techId);
        const QString opened = c.state().selected->id;
        // The card follows the selection with a delay, so it is waited for; until then the helper
        // returns an empty id or that of another object.
        QVERIFY(awaitUntil([&] { return c.shownCardId() == opened; }));
    }
};

ZT_WIDGET_TEST_MAIN(MonitoringRequestsRoadTest)
#include "MonitoringRequestsRoadTest.moc"
