/*
 * Checks the requests sent for a device and how their answers are judged. Most tests follow one
 * path: a ServiceDouble is started, a reply is queued for an expected method and path, the call is
 * made with clients read from the scope, and after waiting the test looks at the recorded request
 * or at the failure. Calls are kept in the tables as function objects, so one test body serves
 * many requests. The answer rules differ by kind of request: lists, commands, editor saves and
 * checkDeviceResponse each have a table of statuses.
 */
#include "areas/devices/DeviceRequests.h"
#include "api/ApiException.h"
#include "api/envelope/SaveErrorText.h"
#include "api/http/HttpFailure.h"
#include "areas/devices/DeviceCommands.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <functional>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace device_requests_test {

using ListCall = std::function<QFuture<QList<QJsonObject>>(const DeviceApiClients&)>;
using CommandCall = std::function<QFuture<void>(const DeviceApiClients&)>;

// One double serves both back ends, so the start of a recorded path tells which client sent the
// request. Paths for a hub's device carry a second "api/v1/" after the command base.
const QString mainBase = QStringLiteral("/api/v1/");
const QString commandBase = QStringLiteral("/embrix-backend/");

} // namespace device_requests_test

using namespace device_requests_test;

// Makes the two function types known to Qt's meta-type system, so that test columns can hold them.
// The macro must stand outside any namespace, hence its place after the helper namespace is
// closed.
Q_DECLARE_METATYPE(ListCall)
Q_DECLARE_METATYPE(CommandCall)

// Walks the device requests: for each, what the double received (base, method, path, query,
// body), for the noda path on the main client and a hub's device on the command back end.
class DeviceRequestsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each entry of the table below yields two rows, one for the noda path on the main client
    // (flag true) and one for a hub's device on the command client (flag false). The zone
    // configuration is added by hand, since its function takes a partition as well.
    void listRequestsTakeTheirPathAndClient_data()
    {
        QTest::addColumn<ListCall>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("served");
        const QString noda = mainBase + "noda/n-1";
        const QString hub = commandBase + "api/v1/devices/d-1";
        struct Row
        {
            const char* name;
            // A plain function pointer carries no default arguments, so just functions with
            // exactly these three parameters fit into the table.
            QFuture<QList<QJsonObject>> (*fetch)(const DeviceApiClients&, const QString&, bool);
            QByteArray method;
            QString nodaSub;
            QString hubSub;
        };
        // The two sub-paths are mostly alike, but the runtime lists lose their last part on the
        // command back end: "/partitions/runtime" becomes "/partitions". The zones refresh is the
        // one request here sent with POST.
        const Row rows[] = {
            {"users", &fetchDeviceUsers, "GET", "/users", "/users"},
            {"users refresh", &refreshDeviceUsers, "GET", "/users/refresh", "/users/refresh"},
            {"partitions runtime", &fetchPartitionsRuntime, "GET", "/partitions/runtime",
             "/partitions"},
            {"partitions config", &fetchPartitionsConfig, "GET", "/partitions/config",
             "/partitions/config"},
            {"partitions refresh", &refreshPartitionsConfig, "GET", "/partitions/config/refresh",
             "/partitions/config/refresh"},
            {"zones runtime", &fetchZonesRuntime, "GET", "/zones/runtime", "/zones"},
            {"zones refresh", &refreshZonesConfig, "POST", "/zones/config/refresh",
             "/zones/config/refresh"},
        };
        for (const Row& row : rows) {
            // The lambdas run later, in the test body, when the local table is gone. They
            // therefore hold a copy of the function pointer and not a reference to the row.
            const auto fetch = row.fetch;
            QTest::addRow("%s, noda", row.name)
                << ListCall([fetch](const DeviceApiClients& c) { return fetch(c, "n-1", true); })
                << row.method << noda + row.nodaSub;
            QTest::addRow("%s, hub device", row.name)
                << ListCall([fetch](const DeviceApiClients& c) { return fetch(c, "d-1", false); })
                << row.method << hub + row.hubSub;
        }
        QTest::newRow("zones config, noda")
            << ListCall([](const DeviceApiClients& c) { return fetchZonesConfig(c, "n-1", true); })
            << QByteArray("GET") << noda + "/zones/config";
        // With a partition given, the noda request moves to another branch of the service, where
        // the device id and partition 3 both become parts of the path. The next row gives a hub's
        // device the same 3, and its path stays as it is without one.
        QTest::newRow("zones config, virtual partition") << ListCall([](const DeviceApiClients& c) {
            return fetchZonesConfig(c, "n-1", true, 3);
        }) << QByteArray("GET") << mainBase + "noda/virtual-objects/n-1/partition/3/zones/config";
        QTest::newRow("zones config, hub device ignores a partition")
            << ListCall(
                   [](const DeviceApiClients& c) { return fetchZonesConfig(c, "d-1", false, 3); })
            << QByteArray("GET") << hub + "/zones/config";
    }
    void listRequestsTakeTheirPathAndClient()
    {
        QFETCH(ListCall, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, served);
        ServiceDouble service;
        auto scope = service.start();
        // The reply has to be queued before the call is made. The 7 between the two maps is there
        // to be dropped, which is why a size of 2 is expected further down.
        service.server().enqueue(
            method, served,
            CannedReply::json(200, QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 1}}, 7,
                                                                   QJsonObject{{"id", 2}}}}}));
        auto fetched = call(scope->read(deviceApiClientsProvider));
        QVERIFY(await(fetched));
        // Checked before result(), because a future that holds an exception throws it again when
        // its result is read.
        QVERIFY(!failureOf<std::exception>(fetched));
        QCOMPARE(fetched.result().size(), 2);
        const auto& request = service.server().received().last();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, served);
        QVERIFY(request.query.isEmpty());
        QVERIFY(request.body.isEmpty());
    }

    // A refusal below 500 is searched like any other answer; 500 fails the call.
    void listRequestsDoNotLookAtTheStatus_data()
    {
        // The 404 row still yields its one map, and the 403 row, which has no list, yields an
        // empty result without failing. The 500 row does carry a list, to show that it is not
        // used.
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("fails");
        QTest::newRow("404 with a list")
            << 404 << QJsonObject{{"items", QJsonArray{QJsonObject{}}}} << 1 << false;
        QTest::newRow("403 with a message") << 403 << QJsonObject{{"message", "no"}} << 0 << false;
        QTest::newRow("500") << 500 << QJsonObject{{"data", QJsonArray{QJsonObject{}}}} << 0
                             << true;
    }
    void listRequestsDoNotLookAtTheStatus()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(int, found);
        QFETCH(bool, fails);
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", commandBase + "api/v1/devices/d-1/zones",
                                 CannedReply::json(status, body));
        auto fetched = fetchZonesRuntime(scope->read(deviceApiClientsProvider), "d-1", false);
        QVERIFY(await(fetched));
        QCOMPARE(bool(failureOf<HttpFailure>(fetched)), fails);
        // On the failing row there is no result to read, and asking for it would throw out of the
        // test.
        if (!fails)
            QCOMPARE(fetched.result().size(), found);
    }

    // The partition travels in three ways. On the noda path it is the query partitionNum=2 for
    // each of the three words. For a hub's device, arm puts it into the body as {"partition":2},
    // while disarm and stay use the query p=2 with an empty body.
    void commandsTakeTheirPathQueryAndBody_data()
    {
        QTest::addColumn<CommandCall>("call");
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("body");
        const QString noda = mainBase + "noda/n-1/";
        const QString hub = commandBase + "api/v1/devices/d-1/";
        using Command =
            QFuture<void> (*)(const DeviceApiClients&, const QString&, bool, std::optional<int>);
        const QPair<const char*, Command> partitioned[] = {
            {"arm", &armDevice}, {"disarm", &disarmDevice}, {"stay", &stayArmDevice}};
        for (const auto& [word, command] : partitioned) {
            const auto send = command;
            // For a hub's device arm has a JSON body even for the whole device, where it is the
            // empty map {}. The other two words send no body at all, so the expectations further
            // down branch on this flag.
            const bool arm = QByteArray(word) == "arm";
            QTest::addRow("%s, noda, whole device", word)
                << CommandCall([send](const DeviceApiClients& c) {
                       return send(c, "n-1", true, std::nullopt);
                   })
                << noda + word << "" << QByteArray();
            QTest::addRow("%s, noda, partition", word)
                << CommandCall(
                       [send](const DeviceApiClients& c) { return send(c, "n-1", true, 2); })
                << noda + word << "partitionNum=2" << QByteArray();
            QTest::addRow("%s, hub device, whole device", word)
                << CommandCall([send](const DeviceApiClients& c) {
                       return send(c, "d-1", false, std::nullopt);
                   })
                << hub + word << "" << (arm ? QByteArray("{}") : QByteArray());
            QTest::addRow("%s, hub device, partition", word)
                << CommandCall(
                       [send](const DeviceApiClients& c) { return send(c, "d-1", false, 2); })
                << hub + word << (arm ? "" : "p=2")
                << (arm ? QByteArray(R"({"partition":2})") : QByteArray());
        }
        // The alarm call takes no path flag; it is expected on the noda path, with its source in
        // the query and an empty body.
        QTest::newRow("alarm") << CommandCall([](const DeviceApiClients& c) {
            return sendDeviceAlarm(c, "n-1");
        }) << noda + "alarm"
                               << "source=TRAVIK" << QByteArray();
        QTest::newRow("reboot, hub device")
            << CommandCall([](const DeviceApiClients& c) { return rebootDevice(c, "d-1", false); })
            << hub + "reboot"
            << "" << QByteArray();
        QTest::newRow("fire reset, noda") << CommandCall([](const DeviceApiClients& c) {
            return fireResetDevice(c, "n-1", true);
        }) << noda + "fire-reset"
                                          << "" << QByteArray();
        // Builds a call with a fixed clock. Milliseconds are sent as whole seconds with the rest
        // cut off: 1,700,000,042,999 gives 1700000042, not the next second.
        const auto timeAt = [](qint64 ms, bool nodaPath) {
            return CommandCall([ms, nodaPath](const DeviceApiClients& c) {
                // Read at once: the clock need not outlive the call.
                const FakeTime clock(QDateTime::fromMSecsSinceEpoch(ms));
                return syncDeviceTime(c, nodaPath ? "n-1" : "d-1", nodaPath, clock);
            });
        };
        QTest::newRow("time, noda") << timeAt(1'700'000'042'999, true) << noda + "time"
                                    << "" << QByteArray(R"({"ts":1700000042})");
        // The cut goes towards zero: -1500 ms is -1.5 s and is sent as -1. Rounding down would
        // give -2.
        QTest::newRow("time before 1970") << timeAt(-1'500, false) << hub + "time"
                                          << "" << QByteArray(R"({"ts":-1})");
        // 9999-12-31 23:59:59 UTC: past 32 bits, still a whole number.
        QTest::newRow("time in the year 9999") << timeAt(253'402'300'799'000, true) << noda + "time"
                                               << "" << QByteArray(R"({"ts":253402300799})");
    }
    void commandsTakeTheirPathQueryAndBody()
    {
        QFETCH(CommandCall, call);
        QFETCH(QString, served);
        QFETCH(QString, query);
        QFETCH(QByteArray, body);
        ServiceDouble service;
        auto scope = service.start();
        // The reply is queued for POST whatever the row, since commands in this table share that
        // method. Path, query and body are then compared one by one, so a partition sent in the
        // wrong place is noticed.
        service.server().enqueue("POST", served, CannedReply::json(200, QJsonObject{}));
        auto sent = call(scope->read(deviceApiClientsProvider));
        QVERIFY(await(sent));
        QVERIFY(!failureOf<std::exception>(sent));
        const auto& request = service.server().received().last();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, served);
        QCOMPARE(request.query.toString(), query);
        QCOMPARE(request.body, body);
    }

    // The records the users, partition and zone screens change, on both back ends.
    void recordRequestsTakeTheirPathAndBody_data()
    {
        QTest::addColumn<CommandCall>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("served");
        QTest::addColumn<QByteArray>("body");
        const QString noda = mainBase + "noda/n-1";
        const QString hub = commandBase + "api/v1/devices/d-1";
        const QJsonObject fields{{"name", "Hall"}};
        // The record requests have the same ending on both back ends, so one loop covers them and
        // just the id and the base change. The lambdas capture by value, because these locals are
        // gone when the test body calls them.
        for (const bool nodaPath : {true, false}) {
            const QString id = nodaPath ? "n-1" : "d-1";
            const QString base = nodaPath ? noda : hub;
            const char* where = nodaPath ? "noda" : "hub device";
            QTest::addRow("delete user, %s", where) << CommandCall([=](const DeviceApiClients& c) {
                return deleteDeviceUser(c, id, nodaPath, 4);
            }) << QByteArray("DELETE") << base + "/users/4"
                                                    << QByteArray();
            // The PIN is passed and sent as text. As a number, 0042 would lose its leading zeros
            // and become 42.
            QTest::addRow("user's PIN, %s", where) << CommandCall([=](const DeviceApiClients& c) {
                return setDeviceUserPin(c, id, nodaPath, 4, "0042");
            }) << QByteArray("PUT") << base + "/users/4/pin"
                                                   << QByteArray(R"({"pin":"0042"})");
            QTest::addRow("save user, %s", where) << CommandCall([=](const DeviceApiClients& c) {
                return saveDeviceUser(c, id, nodaPath, 4, fields);
            }) << QByteArray("PUT") << base + "/users/4"
                                                  << QByteArray(R"({"name":"Hall"})");
            QTest::addRow("partition config, %s", where)
                << CommandCall([=](const DeviceApiClients& c) {
                       return savePartitionConfig(c, id, nodaPath, 2, fields);
                   })
                << QByteArray("PUT") << base + "/partitions/2/config"
                << QByteArray(R"({"name":"Hall"})");
            QTest::addRow("zone config, %s", where) << CommandCall([=](const DeviceApiClients& c) {
                return saveZoneConfig(c, id, nodaPath, 7, fields);
            }) << QByteArray("PUT") << base + "/zones/7/config"
                                                    << QByteArray(R"({"name":"Hall"})");
        }
        // Here the path holds two numbers: 3 is the virtual partition and 7 the zone. Swapping the
        // arguments would still give a well-formed path, so the row uses different values for
        // them.
        QTest::newRow("zone config, virtual partition")
            << CommandCall([=](const DeviceApiClients& c) {
                   return saveZoneConfig(c, "n-1", true, 7, fields, 3);
               })
            << QByteArray("PUT") << mainBase + "noda/virtual-objects/n-1/partition/3/zones/7/config"
            << QByteArray(R"({"name":"Hall"})");
        QTest::newRow("bypass") << CommandCall([](const DeviceApiClients& c) {
            return bypassZone(c, "n-1", 7, true);
        }) << QByteArray("POST") << noda + "/zones/7/bypass"
                                << QByteArray(R"({"on":true})");
    }
    void recordRequestsTakeTheirPathAndBody()
    {
        QFETCH(CommandCall, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, served);
        QFETCH(QByteArray, body);
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue(method, served, CannedReply::json(200, QJsonObject{}));
        auto sent = call(scope->read(deviceApiClientsProvider));
        QVERIFY(await(sent));
        QVERIFY(!failureOf<std::exception>(sent));
        const auto& request = service.server().received().last();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, served);
        // These requests carry their data in path and body; nothing may slip into the query, as it
        // does for some of the commands.
        QVERIFY(request.query.isEmpty());
        QCOMPARE(request.body, body);
    }

    // Below 400 passes, a missing status and 3xx included; a refusal is logged with its path
    // and the server's message (else the whole body) and thrown in the user's language.
    void deviceAnswersBelowFourHundredPass_data()
    {
        // The language column is an index into the array in the test body: 0 Russian, 1 Kazakh, 2
        // English. Keep the two in step. An empty thrown text means that no exception is expected,
        // and an empty logged text that the log is not examined.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no status") << 0 << QByteArray() << 0 << ""
                                   << "";
        QTest::newRow("302") << 302 << QByteArray() << 0 << ""
                             << "";
        QTest::newRow("403, en") << 403 << QByteArray(R"({"message":"denied"})") << 2
                                 << "Insufficient rights for this action."
                                 << "✗ 403 /x/noda/n-1 :: denied";
        // The body {} has no message, so the log line shows the body itself. Among these rows 403
        // has its own sentence, while 404 and 409 get the general error text with the number.
        QTest::newRow("403, kk") << 403 << QByteArray("{}") << 1
                                 << "Бұл әрекетке құқық жеткіліксіз."
                                 << "✗ 403 /x/noda/n-1 :: {}";
        QTest::newRow("404, ru, a page as body")
            << 404 << QByteArray("<html>gone</html>") << 0 << "Ошибка 404"
            << "✗ 404 /x/noda/n-1 :: <html>gone</html>";
        QTest::newRow("409, en") << 409 << QByteArray() << 2 << "Error 409"
                                 << "✗ 409";
    }
    void deviceAnswersBelowFourHundredPass()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, language);
        QFETCH(QString, thrown);
        QFETCH(QString, logged);
        const AppTexts languages[] = {AppTextsRu, AppTextsKk, AppTextsEn};
        setCurrentTexts(languages[language]);
        HttpResponse response;
        response.status = status;
        response.body = body;
        // The expected log lines hold the path of this address but neither scheme nor host. The
        // response is put together by hand, so no service has to be started for this test.
        response.request.url = QUrl("https://127.0.0.1/x/noda/n-1");
        // Has to exist before the check runs, since it is what collects the lines compared at the
        // end.
        LogRecorder log;
        QString message;
        try {
            checkDeviceResponse(response);
        } catch (const ApiException& refusal) {
            message = refusal.message();
        }
        // Put back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the row's language set for the tests that follow.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(message, thrown);
        if (!logged.isEmpty())
            QVERIFY2(!log.matching(logged).isEmpty(), qPrintable(log.lines.join('\n')));
    }

    // The editor's saves and the bypass count only 2xx as taken; the failure names its status
    // so that the editor's banner tells a refusal from a lost server.
    void editorChangesPassOnlyForTwoHundreds_data()
    {
        // The 302 row differs from checkDeviceResponse, which lets the same status pass: a
        // redirected save has not been stored, so it must be shown as failed. 403 and 404 have
        // banners of their own, while 302 and 409 share the general one.
        QTest::addColumn<CommandCall>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("served");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("saveError");
        const QJsonObject fields{{"name", "Hall"}};
        const CommandCall zone = [=](const DeviceApiClients& c) {
            return saveZoneConfig(c, "n-1", true, 7, fields);
        };
        const CommandCall group = [=](const DeviceApiClients& c) {
            return savePartitionConfig(c, "d-1", false, 2, fields);
        };
        const CommandCall bypass = [](const DeviceApiClients& c) {
            return bypassZone(c, "n-1", 7, false);
        };
        const QString zonePath = mainBase + "noda/n-1/zones/7/config";
        const QString groupPath = commandBase + "api/v1/devices/d-1/partitions/2/config";
        const QString bypassPath = mainBase + "noda/n-1/zones/7/bypass";
        QTest::newRow("zone, 204") << zone << QByteArray("PUT") << zonePath << 204 << "";
        QTest::newRow("zone, 302")
            << zone << QByteArray("PUT") << zonePath << 302 << "Could not save the changes.";
        QTest::newRow("zone, 403") << zone << QByteArray("PUT") << zonePath << 403
                                   << "Insufficient rights for the operation.";
        QTest::newRow("group, 200") << group << QByteArray("PUT") << groupPath << 200 << "";
        QTest::newRow("group, 404")
            << group << QByteArray("PUT") << groupPath << 404 << "Record or endpoint not found.";
        QTest::newRow("bypass, 409")
            << bypass << QByteArray("POST") << bypassPath << 409 << "Could not save the changes.";
        QTest::newRow("bypass, 200") << bypass << QByteArray("POST") << bypassPath << 200 << "";
    }
    void editorChangesPassOnlyForTwoHundreds()
    {
        QFETCH(CommandCall, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, served);
        QFETCH(int, status);
        QFETCH(QString, saveError);
        setCurrentTexts(AppTextsEn);
        ServiceDouble service;
        auto scope = service.start();
        // A 204 answer has no content, so it is queued as an empty text and not as JSON like the
        // other statuses. This also shows that a save does not need a body to count as taken.
        service.server().enqueue(method, served,
                                 status == 204 ? CannedReply::text(204, {})
                                               : CannedReply::json(status, QJsonObject{}));
        auto sent = call(scope->read(deviceApiClientsProvider));
        QVERIFY(await(sent));
        QString shown;
        try {
            // The call is already finished at this point. waitForFinished is used because it
            // throws the exception stored in the future again, which hands the real failure to
            // describeSaveError. If the save was taken nothing is thrown and the shown text stays
            // empty.
            sent.waitForFinished();
        } catch (const std::exception& failure) {
            shown = describeSaveError(failure);
        }
        setCurrentTexts(AppTextsRu);
        QCOMPARE(shown, saveError);
    }

    // The failure carries the whole answer, so a 409's zones can be read from it.
    void commandAnswersOutsideTwoHundredsFail_data()
    {
        // Commands are as strict as the editor's saves: 302 fails here too. The check goes
        // further, though, and looks at the kind, the message, the status and the body carried by
        // the failure.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fails");
        QTest::newRow("204") << 204 << false;
        QTest::newRow("302") << 302 << true;
        QTest::newRow("409") << 409 << true;
        QTest::newRow("403") << 403 << true;
    }
    void commandAnswersOutsideTwoHundredsFail()
    {
        QFETCH(int, status);
        QFETCH(bool, fails);
        ServiceDouble service;
        auto scope = service.start();
        const QJsonObject body{{"data", QJsonArray{QJsonObject{{"zoneNum", 3}}}}};
        service.server().enqueue("POST", mainBase + "noda/n-1/arm",
                                 status == 204 ? CannedReply::text(204, {})
                                               : CannedReply::json(status, body));
        auto sent = armDevice(scope->read(deviceApiClientsProvider), "n-1", true);
        QVERIFY(await(sent));
        const auto failure = failureOf<HttpFailure>(sent);
        QCOMPARE(bool(failure), fails);
        // On success there is no failure object, so the checks that dereference it must not be
        // reached.
        if (!fails)
            return;
        QCOMPARE(failure->kind(), HttpFailureKind::badResponse);
        QCOMPARE(failure->message(), "Embrix command failed: HTTP " + QString::number(status));
        QVERIFY(failure->response());
        QCOMPARE(failure->response()->status, status);
        // The same body goes out with each failing status, and comparing it whole shows that the
        // answer was not reduced to its status. Zone 3 under data must still be readable by
        // whoever catches the failure.
        QCOMPARE(failure->response()->json().toObject(), body);
    }

    // An id is one path segment on both back ends, whatever it holds.
    void idsStayOneSegment_data()
    {
        // Left as they are, a slash would start a new segment, a question mark the query and a
        // hash the fragment. They are therefore expected in escaped form: "a/b" as a%2Fb, "a?x=1"
        // as a%3Fx%3D1 and "a# b" as a%23%20b.
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("noda");
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("slash, noda") << "a/b" << true << QByteArray("/api/v1/noda/a%2Fb/arm");
        QTest::newRow("query mark, hub device")
            << "a?x=1" << false << QByteArray("/embrix-backend/api/v1/devices/a%3Fx%3D1/arm");
        QTest::newRow("hash and blank, noda")
            << "a# b" << true << QByteArray("/api/v1/noda/a%23%20b/arm");
    }
    void idsStayOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(bool, noda);
        QFETCH(QByteArray, raw);
        ServiceDouble service;
        auto scope = service.start();
        // The reply is registered under the plain, unescaped path. In that form "a/b" looks just
        // like two segments, so the test has to compare rawPath, which still shows the escapes.
        const QString served =
            (noda ? mainBase + "noda/" : commandBase + "api/v1/devices/") + id + "/arm";
        service.server().enqueue("POST", served, CannedReply::json(200, QJsonObject{}));
        auto sent = armDevice(scope->read(deviceApiClientsProvider), id, noda);
        QVERIFY(await(sent));
        QVERIFY(!failureOf<std::exception>(sent));
        QCOMPARE(service.server().received().last().rawPath, raw);
    }

    // The configuration lists take the id as one segment too; ".." cannot be made one, so the
    // request is refused before anything is sent.
    void configurationListsKeepTheIdOneSegment_data()
    {
        // An empty raw column marks the rows in which the request must be refused. The test body
        // takes its expectation from that, so no separate flag is needed.
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("noda");
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("slash, noda")
            << "a/b" << true << QByteArray("/api/v1/noda/a%2Fb/zones/config");
        QTest::newRow("query mark, hub device")
            << "d?x=1" << false
            << QByteArray("/embrix-backend/api/v1/devices/d%3Fx%3D1/zones/config");
        QTest::newRow("dot dot, noda") << ".." << true << QByteArray();
        QTest::newRow("dot dot, hub device") << ".." << false << QByteArray();
    }
    void configurationListsKeepTheIdOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(bool, noda);
        QFETCH(QByteArray, raw);
        ServiceDouble service;
        auto scope = service.start();
        const QString served =
            (noda ? mainBase + "noda/" : commandBase + "api/v1/devices/") + id + "/zones/config";
        // Queued for the refused rows as well, so that a request sent by mistake would get an
        // ordinary answer and show up in the recorded list. The empty map is enough, as this test
        // is about the path and not the zones.
        service.server().enqueue("GET", served, CannedReply::json(200, QJsonObject{}));
        auto fetched = fetchZonesConfig(scope->read(deviceApiClientsProvider), id, noda);
        QVERIFY(await(fetched));
        QCOMPARE(bool(failureOf<std::exception>(fetched)), raw.isEmpty());
        // For "..", a failed future alone would not tell whether something had already gone out,
        // so the recorded list must be empty. In the other rows the last request is compared in
        // its escaped form.
        if (raw.isEmpty())
            QVERIFY(service.server().received().isEmpty());
        else
            QCOMPARE(service.server().received().last().rawPath, raw);
    }
};

ZT_TEST_MAIN(DeviceRequestsTest)
#include "DeviceRequestsTest.moc"
