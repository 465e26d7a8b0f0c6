/*
 * Checks how the objects list selects an object by a key that may be its id, its device id or its
 * number. A key is first looked for among the loaded objects, and only when it is not there is the
 * service searched, so the tests count the requests to the unified path to tell the two ways
 * apart. Each test signs in afresh through KeyedObjects, whose rows have keys that cross on
 * purpose. The remaining tests cover clearing the selection and the counted holds on live updates.
 */
#include "areas/objects/ObjectsListNotifier.h"
#include "devserver/DemoObjects.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

const QString kUnifiedPath = QStringLiteral("hub/getObjects/unified");

// The facility name contains the id, for example "Object x-1", so the word "Object" occurs in
// names without being the key of a row.
dev::DemoObjects::Row keyedRow(const QString& id, const QString& device, const QString& number)
{
    return {QJsonObject{{"rowType", "HUB"},
                        {"object", QJsonObject{{"id", id},
                                               {"hubId", device},
                                               {"hubNumber", number},
                                               {"facilityName", "Object " + id}}}},
            {QStringLiteral("ARMED")}};
}

// Signed in over rows whose ids, device ids and numbers cross: "777" is the number of the
// first row and the id of the second; "d-2" is the second row's device id.
struct KeyedObjects : SignedIn
{
    KeyedObjects()
    {
        service.service().area<dev::DemoObjects>().setRows({keyedRow("x-1", "d-1", "777"),
                                                            keyedRow("777", "d-2", "5"),
                                                            keyedRow("x-3", "d-3", "9")});
    }

    ObjectsListNotifier& objects() { return scope->notifier(objectsListProvider); }
    const ObjectsListState& state() { return scope->read(objectsListProvider); }
    QList<dev::ReceivedRequest> lookups() const { return service.requestsTo(kUnifiedPath); }
    // Empty text stands for no selection, which spares the callers a check before dereferencing.
    QString selectedId() { return state().selected ? state().selected->id : QString(); }
};

} // namespace

class ObjectSelectionByKeyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLoadedObjectIsFoundByIdDeviceIdOrNumberInListOrder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("selected");
        QTest::newRow("an id") << "x-3"
                               << "x-3";
        QTest::newRow("a device id") << "d-2"
                                     << "777";
        QTest::newRow("a number") << "9"
                                  << "x-3";
        // "777" fits both the first row by number and the second by id. The row that comes first
        // in the list wins, so an id match gets no preference over a number match.
        QTest::newRow("one's number before the next one's id") << "777"
                                                               << "x-1";
        QTest::newRow("blanks around the key") << "  d-3\t"
                                               << "x-3";
    }
    void aLoadedObjectIsFoundByIdDeviceIdOrNumberInListOrder()
    {
        QFETCH(QString, key);
        QFETCH(QString, selected);
        KeyedObjects session;
        QVERIFY(await(session.objects().loadObjectsList()));
        // Loading the list uses the same path as a search, so the count is taken after the load
        // and only later requests would show.
        const qsizetype loads = session.lookups().size();
        const QFuture<bool> found = session.objects().selectObjectById(key);
        QVERIFY(await(found));
        QVERIFY(found.result());
        QCOMPARE(session.selectedId(), selected);
        // Found among the loaded objects: the service is not asked.
        QCOMPARE(session.lookups().size(), loads);
    }

    void aKeyNotLoadedIsSearchedForOnTheService()
    {
        KeyedObjects session;
        // Nothing has been loaded, so the key must go to the service. It is sent trimmed, as
        // "d-2", and the answer is the row with that device id, "777".
        const QFuture<bool> found = session.objects().selectObjectById(" d-2 ");
        QVERIFY(await(found));
        QVERIFY(found.result());
        QCOMPARE(session.selectedId(), "777");
        QCOMPARE(session.lookups().size(), 1);
        const QJsonObject body = session.lookups().constFirst().json().toObject();
        QCOMPARE(body.value("filter").toString(), "ALL");
        QCOMPARE(body.value("search").toString(), "d-2");
        // The default of -1 makes a missing page fail; a plain toInt() would turn it into the
        // expected 0.
        QCOMPARE(body.value("page").toInt(-1), 0);
        QCOMPARE(body.value("size").toInt(), 50);
        // The list itself is left as it was: the found object is only selected.
        QVERIFY(session.state().items.isEmpty());
    }

    void aSearchThatFindsNothingLeavesTheSelection_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("asked");
        QTest::newRow("no object has the key") << "nothing-like-it" << QVariant() << true;
        // The service may return rows whose name holds the word, but no id, device id or number
        // equals it, so nothing is selected.
        QTest::newRow("the search finds it only in a name") << "Object" << QVariant() << true;
        QTest::newRow("the service refuses")
            << "d-2"
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403))
            << true;
        QTest::newRow("the service fails")
            << "d-2" << QVariant::fromValue(CannedReply::text(502, "down")) << true;
        // Keys that are blank after trimming end without a request; an empty search would
        // otherwise fit any object.
        QTest::newRow("a blank key") << " \t " << QVariant() << false;
        QTest::newRow("an empty key") << "" << QVariant() << false;
        QTest::newRow("a path") << "../../etc/passwd" << QVariant() << true;
        // The text is joined from parts because a NUL inside a literal would end it. The whole key
        // has to reach the service, not just the "d-2" before the NUL, which would find a row.
        QTest::newRow("a NUL inside") << QString("d-2") + QChar(0) + "x" << QVariant() << true;
        QTest::newRow("ten thousand characters") << QString(10000, u'7') << QVariant() << true;
    }
    void aSearchThatFindsNothingLeavesTheSelection()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, reply);
        QFETCH(bool, asked);
        KeyedObjects session;
        MonitoredObject before;
        before.id = "kept";
        session.objects().selectObject(before);
        // An invalid variant means no prepared reply, and the demo rows answer the search.
        if (reply.isValid())
            session.service.server().enqueue("POST", "/api/v1/" + kUnifiedPath,
                                             reply.value<CannedReply>());
        const QFuture<bool> found = session.objects().selectObjectById(key);
        // await() tells that the future finished, not that an object was found; the result says
        // that, and it is false even when the service refuses or fails.
        QVERIFY(await(found));
        QVERIFY(!found.result());
        QCOMPARE(session.selectedId(), "kept");
        QCOMPARE(session.lookups().size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(session.lookups().constFirst().json()["search"].toString(), key.trimmed());
    }

    void clearingTheSelectionKeepsTheList()
    {
        KeyedObjects session;
        QVERIFY(await(session.objects().loadObjectsList()));
        QVERIFY(await(session.objects().selectObjectById("x-1")));
        const QList<MonitoredObject> items = session.state().items;
        session.objects().clearSelectedObject();
        QVERIFY(!session.state().selected);
        QCOMPARE(session.state().items, items);
    }

    // Holds are counted rather than switched: two holds and one release leave updates on, and the
    // second release turns them off. The count stops at zero; if it went to -1, the next hold
    // would only bring it back to 0 and updates would stay off.
    void liveUpdatesLastWhileAnyPageHoldsThem()
    {
        KeyedObjects session;
        ObjectsListNotifier& list = session.objects();
        QVERIFY(!list.liveUpdates());
        list.holdLiveUpdates();
        // The next page is built before the last one goes.
        list.holdLiveUpdates();
        list.releaseLiveUpdates();
        QVERIFY(list.liveUpdates());
        list.releaseLiveUpdates();
        QVERIFY(!list.liveUpdates());
        // A release too many changes nothing and does not owe the next hold.
        list.releaseLiveUpdates();
        list.holdLiveUpdates();
        QVERIFY(list.liveUpdates());
    }
};

ZT_TEST_MAIN(ObjectSelectionByKeyTest)
#include "ObjectSelectionByKeyTest.moc"
