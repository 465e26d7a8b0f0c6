/*
 * Runs device commands for incidents against a signed-in session and its server double, and checks
 * which request leaves, or that none does. runIncidentDeviceCommand takes the API clients, a
 * clock, the incident and a command key; the incident's source objects decide the device and the
 * client, the key decides the last part of the path. The outcome arrives through a QFuture, so the
 * tests wait for it first and look at the failure or the received requests afterwards. Where a
 * test needs a set reply, it queues it before the command starts; the demo devices answer by
 * themselves.
 */
#include "areas/monitoring/IncidentDeviceCommands.h"
#include "api/http/HttpFailure.h"
#include "areas/devices/DeviceApiClients.h"
#include "devserver/DemoDeviceCommands.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

class IncidentDeviceCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCommandsStandInTheirOrder()
    {
        QStringList keys;
        for (const IncidentDeviceCommand& command : incidentDeviceCommands())
            keys << command.key;
        // The order is part of the check, so a command added, dropped or moved has to be changed
        // here too. The extra parentheses keep the commas of the braces from splitting the macro's
        // arguments.
        QCOMPARE(keys, (QStringList{"sync-time", "fire-reset", "reboot"}));
    }

    // A noda and a virtual object on one are the maker's own line: the service's path on the
    // main client. A hub goes to the command back end.
    void eachKeyGoesToItsPathOnItsClient_data()
    {
        QTest::addColumn<QByteArray>("incident");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("served");
        QTest::addColumn<QByteArray>("body");
        const QByteArray noda = R"({"noda": {"deviceId": "n-1"}})";
        const QByteArray virtualObject = R"({"virtualObject": {"nodaDeviceId": "n-2"}})";
        const QByteArray hub = R"({"hub": {"hubId": "h-3", "devices": [{"id": "d-3"}]}})";
        QTest::newRow("noda, time")
            << noda << "sync-time"
            << "/api/v1/noda/n-1/time" << QByteArray(R"({"ts":1700000042})");
        QTest::newRow("noda, alarm reset") << noda << "fire-reset"
                                           << "/api/v1/noda/n-1/fire-reset" << QByteArray();
        QTest::newRow("virtual object, reboot") << virtualObject << "reboot"
                                                << "/api/v1/noda/n-2/reboot" << QByteArray();
        QTest::newRow("hub, reboot") << hub << "reboot"
                                     << "/embrix-backend/api/v1/devices/d-3/reboot" << QByteArray();
        QTest::newRow("hub, time")
            << hub << "sync-time"
            << "/embrix-backend/api/v1/devices/d-3/time" << QByteArray(R"({"ts":1700000042})");
        // With both sources present the noda decides the device as well as the client: the request
        // goes to n-4 on the noda path, and h-3 plays no part.
        QTest::newRow("hub and noda: the noda's device on its line")
            << QByteArray(R"({"hub": {"hubId": "h-3"}, "noda": {"deviceId": "n-4"}})")
            << "fire-reset"
            << "/api/v1/noda/n-4/fire-reset" << QByteArray();
    }
    void eachKeyGoesToItsPathOnItsClient()
    {
        QFETCH(QByteArray, incident);
        QFETCH(QString, key);
        QFETCH(QString, served);
        QFETCH(QByteArray, body);
        SignedIn session;
        session.service.server().enqueue("POST", served, CannedReply::json(200, QJsonObject{}));
        // The clock stands half a second past a full one, so the time rows show that milliseconds
        // are cut off: 1700000042500 ms becomes the ts 1700000042.
        FakeTime clock(QDateTime::fromMSecsSinceEpoch(1'700'000'042'500));
        QFuture<void> sent =
            runIncidentDeviceCommand(session.scope->read(deviceApiClientsProvider), clock,
                                     Incident::fromJson(jsonObject(incident)), key);
        QVERIFY(await(sent));
        // await() tells only that the future finished; a failed one finishes too, so the failure
        // is asked for separately.
        QVERIFY(!failureOf<std::exception>(sent));
        const auto& request = session.service.server().received().last();
        QCOMPARE(request.path, served);
        QCOMPARE(request.body, body);
    }

    void nothingIsSentWithoutADeviceOrACommand_data()
    {
        QTest::addColumn<QByteArray>("incident");
        QTest::addColumn<QString>("key");
        QTest::newRow("no source object") << QByteArray("{}") << "reboot";
        // The hub's own id is no substitute once its device list has an entry: the first device
        // lacks an id, so there is no target.
        QTest::newRow("a hub whose first device has no id")
            << QByteArray(R"({"hub": {"hubId": "h-3", "devices": [{"name": "x"}]}})") << "reboot";
        QTest::newRow("an empty device id")
            << QByteArray(R"({"noda": {"deviceId": ""}})") << "reboot";
        // The device is valid here, so the failure comes from the key alone.
        QTest::newRow("a key of no command")
            << QByteArray(R"({"noda": {"deviceId": "n-1"}})") << "self-destruct";
    }
    void nothingIsSentWithoutADeviceOrACommand()
    {
        QFETCH(QByteArray, incident);
        QFETCH(QString, key);
        SignedIn session;
        // Counted after the session is set up, so that requests made before the command don't
        // disturb the comparison.
        const qsizetype before = session.service.server().received().size();
        QFuture<void> sent =
            runIncidentDeviceCommand(session.scope->read(deviceApiClientsProvider), systemClock(),
                                     Incident::fromJson(jsonObject(incident)), key);
        QVERIFY(await(sent));
        QVERIFY(failureOf<std::exception>(sent));
        // The event loop runs on for 50 ms so that a request sent late would still reach the
        // double before the count is compared.
        QTest::qWait(50);
        QCOMPARE(session.service.server().received().size(), before);
    }

    // The demo incidents' devices answer their commands on the double, and it writes each down;
    // the hub's first device fails every one, so that the failure can be seen in the console.
    void theDemoDevicesAnswerTheirCommands_data()
    {
        QTest::addColumn<QByteArray>("incident");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sent");
        QTest::newRow("the pharmacy's noda") << QByteArray(R"({"noda": {"deviceId": "n-20"}})")
                                             << "/api/v1/noda/n-20/reboot" << true;
        QTest::newRow("the bank's hub")
            << QByteArray(R"({"hub": {"hubId": "h-10", "devices": [{"id": "d-11"}]}})")
            << "/embrix-backend/api/v1/devices/d-11/reboot" << false;
        QTest::newRow("the hub's second device")
            << QByteArray(R"({"hub": {"hubId": "h-10", "devices": [{"id": "d-12"}]}})")
            << "/embrix-backend/api/v1/devices/d-12/reboot" << true;
    }
    void theDemoDevicesAnswerTheirCommands()
    {
        QFETCH(QByteArray, incident);
        QFETCH(QString, path);
        QFETCH(bool, sent);
        SignedIn session;
        QFuture<void> command =
            runIncidentDeviceCommand(session.scope->read(deviceApiClientsProvider), systemClock(),
                                     Incident::fromJson(jsonObject(incident)), "reboot");
        QVERIFY(await(command));
        QCOMPARE(!failureOf<std::exception>(command), sent);
        // The double lists the call even when it answers with a failure, so d-11 has its entry
        // although its future fails.
        QCOMPARE(session.service.service().area<dev::DemoDeviceCommands>().calls(),
                 QStringList{"POST " + path});
    }

    void aServerFailureFailsTheCommand()
    {
        SignedIn session;
        session.service.server().enqueue("POST", "/api/v1/noda/n-1/reboot",
                                         CannedReply::text(500, "down"));
        QFuture<void> sent = runIncidentDeviceCommand(
            session.scope->read(deviceApiClientsProvider), systemClock(),
            Incident::fromJson(jsonObject(R"({"noda": {"deviceId": "n-1"}})")), "reboot");
        QVERIFY(await(sent));
        const auto failure = failureOf<HttpFailure>(sent);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), HttpFailureKind::badResponse);
        QCOMPARE(failure->response()->status, 500);
    }
};

ZT_TEST_MAIN(IncidentDeviceCommandsTest)
#include "IncidentDeviceCommandsTest.moc"
