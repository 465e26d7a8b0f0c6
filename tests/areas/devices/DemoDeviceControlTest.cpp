/*
 * Sends the console's device requests to the demo service and checks both ends: the call as the
 * double recorded it, and what the console gets back or the object row then shows. Each test
 * builds its own signed-in session, takes the API clients from its scope, waits for the returned
 * future and only then reads success or failure from it. Arming commands go to one of two back
 * ends, chosen by the noda flag, which differ in base path and in where the partition travels. A
 * test that needs a different answer scripts it in the double before sending the command.
 */
#include "api/http/HttpFailure.h"
#include "areas/devices/CommandErrorText.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceRequests.h"
#include "devserver/DemoDeviceCommands.h"
#include "devserver/DemoObjects.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceCommands;

namespace demo_device_control_test {

// Looks through the demo rows for the object with this id. An unknown id gives an empty string, so
// a comparison with a real status fails as an ordinary mismatch.
QString rowStatus(ServiceDouble& service, const QString& objectId)
{
    for (const auto& row : service.service().area<dev::DemoObjects>().rows()) {
        const QJsonObject object = row.element.value("object").toObject();
        if (object.value("id").toString() == objectId)
            return object.value("status").toString();
    }
    return {};
}

} // namespace demo_device_control_test

using namespace demo_device_control_test;

// Lets a whole expected call be a data column, so that one comparison covers its base, method,
// path, query and body.
Q_DECLARE_METATYPE(zt::dev::DemoDeviceCommands::Call)

// The double's arming commands as the console's requests reach them, and what they do to the
// demo objects.
class DemoDeviceControlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every call is written down with its base, query and body.
    void eachCommandIsRecordedWithItsBase_data()
    {
        QTest::addColumn<bool>("noda");
        QTest::addColumn<DemoDeviceCommands::Call>("call");
        // The noda back end takes partition 1 in the query and gets an empty body.
        QTest::newRow("noda, partition") << true
                                         << DemoDeviceCommands::Call{.base = "/api/v1/",
                                                                     .method = "POST",
                                                                     .path = "noda/n-20/arm",
                                                                     .query = "partitionNum=1",
                                                                     .body = {}};
        // The hub back end takes the same partition as JSON in the body, with an empty query.
        QTest::newRow("hub device, partition")
            << false
            << DemoDeviceCommands::Call{.base = "/embrix-backend/",
                                        .method = "POST",
                                        .path = "api/v1/devices/d-12/arm",
                                        .query = "",
                                        .body = R"({"partition":1})"};
    }
    void eachCommandIsRecordedWithItsBase()
    {
        QFETCH(bool, noda);
        QFETCH(DemoDeviceCommands::Call, call);
        SignedIn session;
        auto sent = armDevice(session.scope->read(deviceApiClientsProvider), noda ? "n-20" : "d-12",
                              noda, 1);
        // await tells only that the future has finished. A refused command finishes too, so the
        // failure has to be asked for separately.
        QVERIFY(await(sent));
        QVERIFY(!failureOf<std::exception>(sent));
        QCOMPARE(session.service.service().area<DemoDeviceCommands>().requests().last(), call);
    }

    // Arming runs the exit delay and then arms; a disarm during the delay keeps it disarmed.
    void armingRunsTheExitDelayFirst()
    {
        SignedIn session;
        auto& commands = session.service.service().area<DemoDeviceCommands>();
        // Short enough to wait for, yet long enough for the row to be read as EXIT_DELAY before it
        // turns to ARMED.
        commands.setExitDelayMs(150);
        const DeviceApiClients& clients = session.scope->read(deviceApiClientsProvider);
        QVERIFY(await(armDevice(clients, "n-20", true)));
        QCOMPARE(rowStatus(session.service, "n-20"), QString("EXIT_DELAY"));
        // Polls, because the row changes some time after the command has been answered.
        QTRY_COMPARE(rowStatus(session.service, "n-20"), QString("ARMED"));

        // Arming again starts a new delay even though the row is already ARMED; the disarm has to
        // land within its 150 ms.
        QVERIFY(await(armDevice(clients, "n-20", true)));
        QVERIFY(await(disarmDevice(clients, "n-20", true)));
        // Twice the delay: an arming that survived the disarm would have taken effect by now and
        // would show as ARMED.
        QTest::qWait(300);
        QCOMPARE(rowStatus(session.service, "n-20"), QString("DISARMED"));

        // Stay has no exit delay: the row reads STAY as soon as the command is answered, although
        // the delay is still set to 150 ms.
        QVERIFY(await(stayArmDevice(clients, "n-20", true)));
        QCOMPARE(rowStatus(session.service, "n-20"), QString("STAY"));
    }

    // The bank's hub is not ready: its 409 carries the zones to the console.
    void theBankRefusesToArmNamingItsZones()
    {
        SignedIn session;
        auto sent = armDevice(session.scope->read(deviceApiClientsProvider),
                              DemoDeviceCommands::notReadyDevice, false);
        QVERIFY(await(sent));
        const auto failure = failureOf<HttpFailure>(sent);
        // A failing QVERIFY returns from the test, so the dereferences below run only when there
        // is a failure and it has a response.
        QVERIFY(failure);
        QVERIFY(failure->response());
        QCOMPARE(failure->response()->status, 409);
        // Comparing the whole body shows that the zones reach the caller just as the double sent
        // them.
        QCOMPARE(failure->response()->json().toObject(), DemoDeviceCommands::notReadyBody());
        QCOMPARE(rowStatus(session.service, "h-10"), QString("ARMED"));
    }

    // One partition of the hub's door sensor is not ready: its 409 names the groups that did
    // not arm, and the console says so in one sentence; the other partition arms.
    void onePartitionRefusesNamingItsGroups()
    {
        // The sentence expected below is the English one, so the language is set before the
        // failure is described.
        setCurrentTexts(AppTextsEn);
        SignedIn session;
        const DeviceApiClients& clients = session.scope->read(deviceApiClientsProvider);
        auto refused = armDevice(clients, DemoDeviceCommands::partlyReadyDevice, false,
                                 DemoDeviceCommands::notReadyPartition);
        QVERIFY(await(refused));
        const auto failure = failureOf<HttpFailure>(refused);
        QVERIFY(failure);
        QVERIFY(failure->response());
        QCOMPARE(failure->response()->status, 409);
        // describeCommandError takes an exception pointer, so the failure found in the future is
        // wrapped in one again.
        QCOMPARE(describeCommandError(std::make_exception_ptr(*failure)),
                 QString("Groups not armed: «Склад», «4»."));
        // The same device accepts partition 1, which ties the refusal to notReadyPartition and not
        // to the device.
        auto armed = armDevice(clients, DemoDeviceCommands::partlyReadyDevice, false, 1);
        QVERIFY(await(armed));
        QVERIFY(!failureOf<std::exception>(armed));
        // With no partition given, the command addresses the whole device and is accepted as well.
        auto whole = armDevice(clients, DemoDeviceCommands::partlyReadyDevice, false);
        QVERIFY(await(whole));
        QVERIFY(!failureOf<std::exception>(whole));
        // The current texts outlast this function, so Russian is put back for the tests that run
        // after it.
        setCurrentTexts(AppTextsRu);
    }

    // Every demo device takes the partition forms of arm, disarm and stay on its back end,
    // with the partition as that back end expects it.
    void everyDeviceTakesThePartitionForms_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("noda");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("query");
        // QTest turns a bare string literal into a QString, so the cells of this column are built
        // as QByteArray to match its type.
        QTest::addColumn<QByteArray>("body");
        // Four devices by three words make twelve rows, with names such as "h-10 disarm 1".
        for (const char* device : {"d-12", "h-10", "h-30", "n-20"}) {
            const bool noda = QByteArray(device).startsWith("n-");
            for (const char* word : {"arm", "disarm", "stay"}) {
                // Arm on the hub back end is the one form with the partition in the body. So d-12
                // arm has an empty query and the body {"partition":1}, d-12 disarm has the query
                // p=1, and n-20 has partitionNum=1 for all three words.
                const bool hubArm = !noda && QByteArray(word) == "arm";
                QTest::addRow("%s %s 1", device, word)
                    << device << noda << word
                    << (noda     ? "partitionNum=1"
                        : hubArm ? ""
                                 : "p=1")
                    << (hubArm ? QByteArray(R"({"partition":1})") : QByteArray());
            }
        }
    }
    void everyDeviceTakesThePartitionForms()
    {
        QFETCH(QString, device);
        QFETCH(bool, noda);
        QFETCH(QString, word);
        QFETCH(QString, query);
        QFETCH(QByteArray, body);
        SignedIn session;
        auto& commands = session.service.service().area<DemoDeviceCommands>();
        // The bank's whole-device refusal stays out of the way of its partitions.
        commands.clearScripts();
        const DeviceApiClients& clients = session.scope->read(deviceApiClientsProvider);
        // The last branch takes any word other than arm and disarm; the table leaves only "stay"
        // for it.
        QFuture<void> sent = word == "arm"      ? armDevice(clients, device, noda, 1)
                             : word == "disarm" ? disarmDevice(clients, device, noda, 1)
                                                : stayArmDevice(clients, device, noda, 1);
        QVERIFY(await(sent));
        QVERIFY(!failureOf<std::exception>(sent));
        const DemoDeviceCommands::Call& call = commands.requests().last();
        // The path is recorded without its base, for example "noda/n-20/stay" or
        // "api/v1/devices/d-12/stay".
        QCOMPARE(call.path, (noda ? "noda/" : "api/v1/devices/") + device + '/' + word);
        QCOMPARE(call.query, query);
        QCOMPARE(call.body, body);
    }

    // A test scripts any answer for a device's command.
    void scriptedAnswersReachTheConsole_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<HttpFailureKind>("kind");
        QTest::addColumn<int>("status");
        // Each status in this table arrives as badResponse: the kind says that an answer came and
        // was refused, and the number is found in the response.
        QTest::newRow("400") << CannedReply::json(400, QJsonObject{})
                             << HttpFailureKind::badResponse << 400;
        QTest::newRow("403") << CannedReply::json(403, QJsonObject{{"message", "нет доступа"}})
                             << HttpFailureKind::badResponse << 403;
        QTest::newRow("404") << CannedReply::json(404, QJsonObject{})
                             << HttpFailureKind::badResponse << 404;
        QTest::newRow("409 without data")
            << CannedReply::json(409, QJsonObject{}) << HttpFailureKind::badResponse << 409;
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{})
                             << HttpFailureKind::badResponse << 500;
    }
    void scriptedAnswersReachTheConsole()
    {
        QFETCH(CannedReply, reply);
        QFETCH(HttpFailureKind, kind);
        QFETCH(int, status);
        SignedIn session;
        // Scripts are kept by device and command word, and this one has to be in place before the
        // disarm is sent.
        session.service.service().area<DemoDeviceCommands>().script("n-20", "disarm", reply);
        auto sent = disarmDevice(session.scope->read(deviceApiClientsProvider), "n-20", true);
        QVERIFY(await(sent));
        const auto failure = failureOf<HttpFailure>(sent);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), kind);
        QVERIFY(failure->response());
        QCOMPARE(failure->response()->status, status);
        // A refused command changes nothing.
        QCOMPARE(rowStatus(session.service, "n-20"), QString("DISARMED"));
    }

    // The demo devices' lists, each in its own envelope, read on both back ends.
    void theDemoListsAreReadOnBothBackEnds_data()
    {
        QTest::addColumn<bool>("noda");
        QTest::addColumn<QString>("deviceId");
        QTest::newRow("the pharmacy's noda") << true << "n-20";
        QTest::newRow("the bank's hub device") << false << "d-12";
    }
    void theDemoListsAreReadOnBothBackEnds()
    {
        QFETCH(bool, noda);
        QFETCH(QString, deviceId);
        SignedIn session;
        const DeviceApiClients& clients = session.scope->read(deviceApiClientsProvider);
        // Gives -1 when the fetch does not finish or fails, which keeps a failure apart from an
        // empty list. The failure is checked before result(), because result() rethrows an
        // exception stored in the future.
        const auto sizeOf = [](QFuture<QList<QJsonObject>> fetched) {
            return await(fetched) && !failureOf<std::exception>(fetched) ? fetched.result().size()
                                                                         : -1;
        };
        // The configurations list their free slots too; the runtime lists only what is in use.
        QCOMPARE(sizeOf(fetchDeviceUsers(clients, deviceId, noda)), 4);
        // Four partitions in use against six configured means two free slots; the zones below
        // likewise show 12 in use out of 14.
        QCOMPARE(sizeOf(fetchPartitionsRuntime(clients, deviceId, noda)), 4);
        QCOMPARE(sizeOf(fetchPartitionsConfig(clients, deviceId, noda)), 6);
        // A refresh has to bring as many entries as the plain fetch before it, free slots
        // included.
        QCOMPARE(sizeOf(refreshPartitionsConfig(clients, deviceId, noda)), 6);
        QCOMPARE(sizeOf(fetchZonesRuntime(clients, deviceId, noda)), 12);
        QCOMPARE(sizeOf(fetchZonesConfig(clients, deviceId, noda)), 14);
        QCOMPARE(sizeOf(refreshZonesConfig(clients, deviceId, noda)), 14);
        // The request for the zones of one partition is tried on the noda only, and its answer
        // still lists all 14.
        if (noda)
            QCOMPARE(sizeOf(fetchZonesConfig(clients, deviceId, noda, 1)), 14);
    }

    // A device whose connection drops fails the command without an answer; a slow one is waited
    // for and then carried out.
    void droppedAndSlowAnswers()
    {
        SignedIn session;
        auto& commands = session.service.service().area<DemoDeviceCommands>();
        // The two scripts share a device but differ in the command word, so the dropped stay does
        // not affect the delayed disarm.
        commands.script("n-20", "stay", CannedReply::drop());
        commands.script("n-20", "disarm",
                        CannedReply::json(200, QJsonObject{{"result", "OK"}}).delayed(300));
        const DeviceApiClients& clients = session.scope->read(deviceApiClientsProvider);
        auto dropped = stayArmDevice(clients, "n-20", true);
        QVERIFY(await(dropped));
        const auto failure = failureOf<HttpFailure>(dropped);
        QVERIFY(failure);
        // connectionError with no response sets a dropped connection apart from a refusal, which
        // comes as badResponse and carries one.
        QCOMPARE(failure->kind(), HttpFailureKind::connectionError);
        QVERIFY(!failure->response());
        // Started before the command is sent, so that the measured time covers the whole wait for
        // the answer.
        QElapsedTimer waited;
        waited.start();
        auto slow = disarmDevice(clients, "n-20", true);
        QVERIFY(await(slow));
        QVERIFY(!failureOf<std::exception>(slow));
        // The limit lies 50 ms below the scripted 300 to leave room for timers that fire slightly
        // early.
        QVERIFY(waited.elapsed() >= 250);
    }

    // The hub's devices come under the command back end's own keys.
    void aHubsDevicesAreListed()
    {
        SignedIn session;
        auto fetched = fetchHubDevices(session.scope->read(deviceApiClientsProvider), "h-10");
        QVERIFY(await(fetched));
        QVERIFY(!failureOf<std::exception>(fetched));
        QStringList read;
        // One string per device lets a single comparison check id, name, number, connection state
        // and order.
        for (const DeviceListItem& item : fetched.result())
            read << item.id + ' ' + item.name + ' ' + item.number + ' ' +
                        (item.online ? "online" : "offline");
        QCOMPARE(read, (QStringList{"d-11 Кнопка тревоги 1001 online",
                                    "d-12 Датчик двери 1001 offline"}));
        // This reads the server's own log and not the list of commands, so the path includes the
        // back end's base.
        const auto& request = session.service.server().received().last();
        QCOMPARE(request.path, QString("/embrix-backend/api/v1/devices/hub"));
        QCOMPARE(request.query.queryItemValue("hubId"), QString("h-10"));
    }

    // The warehouse's hub cannot be listed by the command back end: the card falls back to the
    // siren its object row carries, without a word of failure.
    void theWarehouseFallsBackToItsOwnDevices()
    {
        SignedIn session;
        // Asking directly first proves that the listing fails with 500, so the items the card
        // shows later cannot have come from it.
        auto fetched = fetchHubDevices(session.scope->read(deviceApiClientsProvider), "h-30");
        QVERIFY(await(fetched));
        const auto failure = failureOf<HttpFailure>(fetched);
        QVERIFY(failure);
        QVERIFY(failure->response());
        QCOMPARE(failure->response()->status, 500);
        // If no row had this id, the object would stay empty and so would the list of devices
        // built from it.
        QJsonObject warehouse;
        for (const auto& row : session.service.service().area<dev::DemoObjects>().rows()) {
            if (row.element.value("object").toObject().value("id").toString() == "h-30")
                warehouse = row.element.value("object").toObject();
        }
        DeviceCardNotifier& card = session.scope->notifier(deviceCardProvider);
        QList<DeviceListItem> own;
        for (const QJsonValue& device : warehouse.value("devices").toArray())
            own << DeviceListItem::fromJson(device.toObject());
        // The siren read from the row is handed over with the hub id, which gives the card
        // something to show when the request fails.
        card.load({.kind = EngineerDeviceApiMode::hub, .hubId = "h-30", .items = own});
        // The load finishes later, so the state is checked only once loading has cleared;
        // QTRY_VERIFY runs the event loop meanwhile.
        QTRY_VERIFY(!card.state().loading);
        QCOMPARE(card.state().items.size(), 1);
        QCOMPARE(card.state().items.first().id, QString("d-31"));
        QCOMPARE(card.state().items.first().name, QString("Сирена"));
        // The only item is also selected without any call from the test, and the message stays
        // unset although the request failed.
        QCOMPARE(card.state().selectedId, std::optional<QString>("d-31"));
        QCOMPARE(card.state().message, std::nullopt);
    }

    // The alarm call takes no noda flag and no partition: its path starts with "noda/", the source
    // is sent in the query, and the object's row turns to ALARM once the command is answered.
    void theAlarmIsRaisedOnTheNodaPath()
    {
        SignedIn session;
        QVERIFY(await(sendDeviceAlarm(session.scope->read(deviceApiClientsProvider), "n-20")));
        const auto& call = session.service.service().area<DemoDeviceCommands>().requests().last();
        QCOMPARE(call.path, QString("noda/n-20/alarm"));
        QCOMPARE(call.query, QString("source=TRAVIK"));
        QCOMPARE(rowStatus(session.service, "n-20"), QString("ALARM"));
    }
};

ZT_TEST_MAIN(DemoDeviceControlTest)
#include "DemoDeviceControlTest.moc"
