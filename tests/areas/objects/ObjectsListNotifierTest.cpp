/*
 * Checks the objects list against a server double at two levels. The repository tests fetch one
 * page and compare the POST that went out with the rows or failure that came back. The notifier
 * tests load the list, feed it device reports and change notices, and watch its state and the
 * number of list requests. Each test builds its own session, so request counts start at zero. A
 * canned reply has to be queued before the call it is meant for, and the event loop has to run
 * before an outcome can be compared, because answers arrive asynchronously.
 */
#include "areas/objects/ObjectsListNotifier.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/session/AuthNotifier.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsRepository.h"
#include "base/Failure.h"
#include "devserver/DemoObjects.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

// Written without the "/api/v1/" prefix, as requestsTo() takes it; enqueue() needs the full path,
// so the tests add the prefix there.
const QString kUnifiedPath = QStringLiteral("hub/getObjects/unified");

// The operator signed in, and the objects list of that console, over the double's four objects
// behind the demo incidents rather than its long generated list.
struct SignedInObjects : SignedIn
{
    // The SignedIn base is fully built before this body runs, so its service is there to take the
    // rows, and they are in place before a test sends its first list request.
    SignedInObjects()
    {
        service.service().area<dev::DemoObjects>().setRows(dev::DemoObjects::demoRows());
    }

    ObjectsListNotifier& objects() { return scope->notifier(objectsListProvider); }
    const ObjectsListState& state() { return scope->read(objectsListProvider); }
    qsizetype listRequests() const { return service.requestsTo(kUnifiedPath).size(); }
    // Lets every answer on its way arrive; a reload that should not run has had its chance.
    void settle() { QTest::qWait(50); }
};

// Keeps the order of the rows, so comparing the result checks the order of the list as well as its
// contents.
QStringList objectIds(const QList<MonitoredObject>& rows)
{
    QStringList ids;
    for (const MonitoredObject& row : rows)
        ids.append(row.id);
    return ids;
}

// Cuts the failure's text at the first bracket, leaving the type name that the tables expect, such
// as HttpFailure. A future without a failure gives a null string, which Qt compares equal to the
// "" in the success rows.
template <class T> QString failureName(const QFuture<T>& future)
{
    const auto failure = failureOf<Failure>(future);
    return failure ? failure->toString().section(u'(', 0, 0) : QString();
}

} // namespace

class ObjectsListNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theUnifiedListIsOnePostPerPage_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("failure");
        // The invalid QVariant means that no canned reply is queued, so the double answers from
        // its own four objects.
        QTest::newRow("the double's objects")
            << QVariant() << QStringList{"h-10", "n-20", "v-21", "h-30"} << "";
        QTest::newRow("a refusal fails rather than reads as no objects")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403))
            << QStringList{} << "HttpFailure";
        // The list holds an object on purpose: even a non-empty array in place of the page object
        // gives no rows and no failure, unlike the next row, where the page object is there but
        // its items have the wrong type.
        QTest::newRow("data that is a list is the empty page")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{QJsonObject{}}))
            << QStringList{} << "";
        QTest::newRow("items that are no list fail")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"items", 3}}))
            << QStringList{} << "JsonShapeFailure";
        QTest::newRow("a server error fails") << QVariant::fromValue(CannedReply::text(502, "down"))
                                              << QStringList{} << "HttpFailure";
    }
    void theUnifiedListIsOnePostPerPage()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, ids);
        QFETCH(QString, failure);
        SignedInObjects session;
        if (reply.isValid())
            session.service.server().enqueue("POST", "/api/v1/" + kUnifiedPath,
                                             reply.value<CannedReply>());
        const QFuture<ObjectListPage> page =
            session.scope->read(objectsRepositoryProvider).fetchUnifiedObjectsPage("ALL", 50);
        // Holds for the failing rows too: await() reports that the future finished, not that it
        // succeeded, so the failure is compared separately.
        QVERIFY(await(page));
        QCOMPARE(failureName(page), failure);
        const auto requests = session.service.requestsTo(kUnifiedPath);
        // Checked on failing rows as well, so a refusal or a server error must not lead to a
        // second attempt.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, "POST");
        QCOMPARE(requests.first().json().toObject(),
                 QJsonObject({{"filter", "ALL"}, {"search", ""}, {"page", 0}, {"size", 50}}));
        // A failed future has no result to read, and asking for one would throw, so the rows are
        // compared on success only.
        if (failure.isEmpty())
            QCOMPARE(objectIds(page.result().items), ids);
    }

    // Asks for page 0 with a size of 1 while two objects match the filter and the search. One row
    // comes back, hasNext is true, and the totals still count both matches.
    void aFilteredSearchedPageOfTheDouble()
    {
        SignedInObjects session;
        const QFuture<ObjectListPage> page =
            session.scope->read(objectsRepositoryProvider)
                .fetchUnifiedObjectsPage("DISARMED", 1, 0, "pharmacy");
        QVERIFY(await(page));
        QCOMPARE(objectIds(page.result().items), QStringList{"n-20"});
        QVERIFY(page.result().hasNext);
        QCOMPARE(page.result().totalElements, 2);
        QCOMPARE(page.result().counts.value("ALL"), 2);
        QCOMPARE(page.result().items.first().type, MonitoredObjectType::noda);
    }

    void liveStatusReachesTheRowsAndTheSelection()
    {
        SignedInObjects session;
        QVERIFY(await(session.objects().loadObjectsList()));
        QCOMPARE(objectIds(session.state().items), (QStringList{"h-10", "n-20", "v-21", "h-30"}));
        // Selects v-21 rather than n-20, the device named in the report below, so the selection
        // can only go offline if it is matched by device id and not by its own id.
        session.objects().selectObject(session.state().items.at(2));

        session.objects().applyDeviceStatusToObjects(DeviceStatusReport::read(jsonObject(
            R"({"type":"NODA_DEVICE_STATUS","payload":{"deviceId":"n-20","status":"OFFLINE"}})")));
        // A copy, not a reference: the second report changes the notifier's state, and the
        // selection is then compared with the one held here.
        const ObjectsListState state = session.state();
        // The device's own row and its partition object, by their device id.
        QList<bool> online;
        for (const MonitoredObject& row : state.items)
            online.append(row.online);
        QCOMPARE(online, (QList<bool>{true, false, false, false}));
        QCOMPARE(state.items.at(1).statusName, "OFFLINE");
        QCOMPARE(state.selected->id, "v-21");
        QVERIFY(!state.selected->online);
        QCOMPARE(state.selected->raw.value("status").toString(), "OFFLINE");

        // A report of another device leaves the selection as it was.
        session.objects().applyDeviceStatusToObjects(
            DeviceStatusReport::read(QJsonObject{{"deviceId", "h-30"}, {"status", "online"}}));
        QCOMPARE(session.state().selected, state.selected);
        QVERIFY(session.state().items.at(3).online);
    }

    void objectsChangedReloadsOnlyWhileTheListIsShown()
    {
        SignedInObjects session;
        // Reported before live updates are switched on, so it is dropped rather than remembered:
        // switching them on afterwards sends no request.
        session.objects().onObjectsChanged();
        session.objects().setLiveUpdates(true);
        session.settle();
        QCOMPARE(session.listRequests(), 0);

        session.objects().onObjectsChanged();
        QTRY_COMPARE(objectIds(session.state().items).size(), 4);
        QCOMPARE(session.listRequests(), 1);
        // A quiet reload: no loading flag, page and selection kept.
        QCOMPARE(session.state().page, 0);
        QVERIFY(!session.state().loading);
    }

    void changesDuringALoadAreOneReloadAfterIt_data()
    {
        QTest::addColumn<bool>("firstPage");
        QTest::addColumn<bool>("refused");
        QTest::newRow("during a first-page load") << true << false;
        QTest::newRow("during a reload") << false << false;
        QTest::newRow("during a first-page load that fails") << true << true;
        QTest::newRow("during a reload that fails") << false << true;
    }
    // The three changes arrive while the first request is still running and merge into one owed
    // reload, so the total is two requests, not four. The owed reload runs whether the first
    // request succeeds or fails.
    void changesDuringALoadAreOneReloadAfterIt()
    {
        QFETCH(bool, firstPage);
        QFETCH(bool, refused);
        SignedInObjects session;
        session.objects().setLiveUpdates(true);
        // Queued before the load starts, so the first request takes the 502 and the owed reload
        // gets the double's normal answer.
        if (refused)
            session.service.server().enqueue("POST", "/api/v1/" + kUnifiedPath,
                                             CannedReply::text(502, "down"));
        const QFuture<void> running =
            firstPage ? session.objects().loadObjectsList() : session.objects().reloadObjectsList();
        for (int i = 0; i < 3; ++i)
            session.objects().onObjectsChanged();
        QVERIFY(await(running));
        QTRY_COMPARE(session.listRequests(), 2);
        // Reaching two requests is not enough, since a third could still follow; the wait gives it
        // time to show up.
        session.settle();
        QCOMPARE(session.listRequests(), 2);
        // Even a reload that starts with no rows loaded asks for a full page, not for a size of
        // zero.
        for (const auto& request : session.service.requestsTo(kUnifiedPath))
            QCOMPARE(request.json()["size"].toInt(), ObjectsListNotifier::pageSize);

        // The owed reload has ended: the next change reloads at once.
        session.objects().onObjectsChanged();
        QTRY_COMPARE(session.listRequests(), 3);
    }

    void closingTheListDropsAnOwedReload()
    {
        SignedInObjects session;
        session.objects().setLiveUpdates(true);
        const QFuture<void> running = session.objects().loadObjectsList();
        session.objects().onObjectsChanged();
        // Has to come before the running load ends, because that is when the owed reload would
        // start.
        session.objects().setLiveUpdates(false);
        QVERIFY(await(running));
        session.settle();
        QCOMPARE(session.listRequests(), 1);

        // Nor does opening it again run one for that change, not even after its next load.
        session.objects().setLiveUpdates(true);
        QVERIFY(await(session.objects().loadObjectsList()));
        session.settle();
        QCOMPARE(session.listRequests(), 2);
    }

    void aFailedLoadKeepsTheList()
    {
        SignedInObjects session;
        QVERIFY(await(session.objects().loadObjectsList()));
        // Queued after the first load has finished, so that load fills the list and the second one
        // meets the 500. The four rows must survive and the loading flag must still be cleared.
        session.service.server().enqueue("POST", "/api/v1/" + kUnifiedPath,
                                         CannedReply::text(500, "down"));
        QVERIFY(await(session.objects().loadObjectsList()));
        QCOMPARE(session.state().items.size(), 4);
        QVERIFY(!session.state().loading);
    }
};

ZT_TEST_MAIN(ObjectsListNotifierTest)

#include "ObjectsListNotifierTest.moc"
