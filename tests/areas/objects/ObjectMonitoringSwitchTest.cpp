#include "areas/objects/ObjectMonitoringSwitch.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace monitoringswitch {

// Signed in with the objects list loaded and the bank's hub selected, as its card has it open.
struct OpenBank : SignedIn
{
    explicit OpenBank(const QString& login = kOperator) : SignedIn(SignedInOptions{.login = login})
    {
        QVERIFY(await(list().loadObjectsList()));
        for (const MonitoredObject& item : list().state().items) {
            if (item.id == QLatin1String("h-10"))
                list().selectObject(item);
        }
    }

    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }
    const MonitoredObject& selected() { return *list().state().selected; }

    bool switchIt()
    {
        QFuture<bool> switched = switchObjectMonitoring(
            scope->read(objectsRepositoryProvider), list(),
            [this](bool on) { busyFlags.append(on); }, selected());
        return await(switched) && switched.result();
    }

    QList<bool> busyFlags;
};

} // namespace monitoringswitch

using namespace monitoringswitch;

class ObjectMonitoringSwitchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // On monitoring the hub goes off, and on again; each time the selected object is read
    // again from the list, so the card shows the new state.
    void aTakenSwitchIsListedAndSelectedAgain()
    {
        OpenBank session;
        QVERIFY(session.selected().onMonitoring);
        QVERIFY(session.switchIt());
        QCOMPARE(session.busyFlags, (QList<bool>{true, false}));
        const QList<dev::ReceivedRequest> stopped =
            session.service.requestsTo("hub/h-10/stop/monitor");
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(stopped.first().body, QByteArray());
        QVERIFY(!session.selected().onMonitoring);
        QVERIFY(session.switchIt());
        QCOMPARE(session.service.requestsTo("hub/h-10/return-monitoring").size(), 1);
        QVERIFY(session.selected().onMonitoring);
    }

    // Only a switch the service took is true: a refusal below 500 fails too and reloads nothing.
    void refusedSwitchesFailAndReloadNothing_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("an account without the right") << kResponseTeam << 0 << 0;
        QTest::newRow("403") << kOperator << 403 << 403;
        QTest::newRow("a refusal inside a 200") << kOperator << 200 << 17;
        QTest::newRow("the server failing") << kOperator << 500 << 500;
    }
    void refusedSwitchesFailAndReloadNothing()
    {
        QFETCH(QString, login);
        QFETCH(int, status);
        QFETCH(int, code);
        LogRecorder log;
        OpenBank session(login);
        if (status != 0)
            session.service.service().area<dev::DemoObjects>().monitoring().setRefusal(
                CannedReply::envelope(QJsonValue::Undefined, code, "Refused", status));
        session.service.server().clearReceived();
        QVERIFY(!session.switchIt());
        QCOMPARE(session.busyFlags, (QList<bool>{true, false}));
        QVERIFY(session.service.requestsTo("hub/getObjects/unified").isEmpty());
        QVERIFY(session.selected().onMonitoring);
    }

    // A device id is one path segment, whatever it holds; one that would walk the path is not
    // sent at all.
    void aDeviceIdIsOnePathSegment_data()
    {
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QByteArray>("rawPath");
        QTest::newRow("slash") << "a/b" << QByteArray("hub/a%2Fb/return-monitoring");
        QTest::newRow("question mark") << "x?y" << QByteArray("hub/x%3Fy/return-monitoring");
        QTest::newRow("dots") << ".." << QByteArray();
    }
    void aDeviceIdIsOnePathSegment()
    {
        QFETCH(QString, techId);
        QFETCH(QByteArray, rawPath);
        LogRecorder log;
        SignedIn session;
        QFuture<bool> switched = startObjectMonitoring(
            session.scope->read(objectsRepositoryProvider), [](bool) {}, techId);
        QVERIFY(await(switched));
        // No such hub: refused, and never another path.
        QVERIFY(!switched.result());
        QList<QByteArray> sent;
        for (const dev::ReceivedRequest& request : session.service.server().received()) {
            if (request.rawPath.contains("monitoring"))
                sent.append(request.rawPath);
        }
        if (rawPath.isEmpty()) {
            QVERIFY(sent.isEmpty());
            return;
        }
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().endsWith(rawPath), sent.first().constData());
    }
};

ZT_TEST_MAIN(ObjectMonitoringSwitchTest)
#include "ObjectMonitoringSwitchTest.moc"
