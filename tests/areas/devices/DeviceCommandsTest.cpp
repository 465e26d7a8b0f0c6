/*
 * Checks the functions that send a single command to a device: reboot, time, fire reset and sleep.
 * For the first three a flag chooses between two back ends with different paths, while sleep is
 * tested only under the noda path. Most tests queue a reply on the exact path expected, await the
 * call and then look at the request received and at the failure held in the future. Refused
 * reboots fail with HttpFailure, refused sleep calls with ApiException.
 */
#include "areas/devices/DeviceCommands.h"
#include "api/ApiException.h"
#include "api/http/HttpFailure.h"
#include "api/session/AuthNotifier.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

class DeviceCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void commandPathsFollowTheDeviceLine_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("makerLine");
        QTest::addColumn<QString>("path");
        QTest::newRow("maker's line") << "n-7" << true << "noda/n-7/reboot";
        QTest::newRow("other device") << "d-7" << false << "api/v1/devices/d-7/reboot";
        // The slashes are encoded as %2F, so the id remains one segment. Left as they are, the
        // ".." parts would climb out of noda/ and address something else.
        QTest::newRow("id that would leave its segment")
            << "../../hub/x" << true << "noda/..%2F..%2Fhub%2Fx/reboot";
    }
    void commandPathsFollowTheDeviceLine()
    {
        QFETCH(QString, id);
        QFETCH(bool, makerLine);
        QFETCH(QString, path);
        QCOMPARE(deviceCommandPath(id, "reboot", makerLine), path);
    }

    void commandsGoToTheRightBackEnd_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("makerLine");
        QTest::addColumn<QString>("served");
        QTest::addColumn<QByteArray>("body");
        // The same command and id reach different back ends: /api/v1/noda/ for the maker's line
        // and /embrix-backend/api/v1/devices/ for other devices. The body does not depend on the
        // line.
        QTest::newRow("time, maker's line")
            << "time" << true << "/api/v1/noda/n-1/time" << QByteArray(R"({"ts":1700000042})");
        QTest::newRow("time, other device")
            << "time" << false << "/embrix-backend/api/v1/devices/n-1/time"
            << QByteArray(R"({"ts":1700000042})");
        // Fire reset and reboot send no body at all, not even an empty JSON object; only the time
        // command carries data.
        QTest::newRow("fire reset")
            << "fire-reset" << false << "/embrix-backend/api/v1/devices/n-1/fire-reset"
            << QByteArray();
        QTest::newRow("reboot") << "reboot" << true << "/api/v1/noda/n-1/reboot" << QByteArray();
    }
    void commandsGoToTheRightBackEnd()
    {
        QFETCH(QString, command);
        QFETCH(bool, makerLine);
        QFETCH(QString, served);
        QFETCH(QByteArray, body);
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("POST", served, CannedReply::json(200, QJsonObject{}));
        const DeviceApiClients& clients = scope->read(deviceApiClientsProvider);
        // The time is sent in whole seconds, cut off and not rounded: 1700000042999 ms becomes
        // 1700000042, where rounding would give 1700000043.
        FakeTime clock(QDateTime::fromMSecsSinceEpoch(1'700'000'042'999));
        QFuture<void> sent = command == "time" ? syncDeviceTime(clients, "n-1", makerLine, clock)
                             : command == "reboot" ? rebootDevice(clients, "n-1", makerLine)
                                                   : fireResetDevice(clients, "n-1", makerLine);
        QVERIFY(await(sent));
        // Waiting for the future does not tell success from failure, so the absence of any
        // exception is checked separately.
        QVERIFY(!failureOf<std::exception>(sent));
        const auto& request = service.server().received().last();
        QCOMPARE(request.path, served);
        QCOMPARE(request.body, body);
    }

    void commandRefusedByTheBackEndFails()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The reply carries its own message, "busy", but the failure's text is built from the HTTP
        // status alone.
        service.server().enqueue("POST", "/embrix-backend/api/v1/devices/d-1/reboot",
                                 CannedReply::json(409, QJsonObject{{"message", "busy"}}));
        auto sent = rebootDevice(scope->read(deviceApiClientsProvider), "d-1", false);
        QVERIFY(await(sent));
        const auto failure = failureOf<HttpFailure>(sent);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), HttpFailureKind::badResponse);
        QCOMPARE(failure->message(), QString("Embrix command failed: HTTP 409"));
    }

    // Whatever encoding an id gets, "." and ".." would be folded out of the address on the way:
    // such a command is never sent anywhere.
    void dotIdsReachNoOtherPath_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("makerLine");
        QTest::newRow("dot dot, maker's line") << ".." << true;
        QTest::newRow("dot, maker's line") << "." << true;
        QTest::newRow("dot dot, other device") << ".." << false;
    }
    void dotIdsReachNoOtherPath()
    {
        QFETCH(QString, id);
        QFETCH(bool, makerLine);
        ServiceDouble service;
        auto scope = service.start();
        const qsizetype before = service.server().received().size();
        auto sent = rebootDevice(scope->read(deviceApiClientsProvider), id, makerLine);
        QVERIFY(await(sent));
        // The refusal arrives through the returned future, like any other failure, and is not
        // thrown at the caller.
        QVERIFY(failureOf<HttpFailure>(sent));
        // Gives a request sent by mistake time to reach the server before the count is compared.
        QTest::qWait(50);
        QCOMPARE(service.server().received().size(), before);
    }

    void sleepIsRefusedInTheUsersLanguage_data()
    {
        QTest::addColumn<bool>("wake");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // Each call gets the same three answers. 403 has a text of its own, 404 falls under the
        // general text with its number, and an empty text means that no refusal is expected.
        for (const bool wake : {false, true}) {
            const char* call = wake ? "wake-up" : "sleep";
            QTest::addRow("%s forbidden", call)
                << wake << 403 << "Недостаточно прав для этого действия.";
            QTest::addRow("%s not found", call) << wake << 404 << "Ошибка 404";
            QTest::addRow("%s accepted", call) << wake << 200 << "";
        }
    }
    void sleepIsRefusedInTheUsersLanguage()
    {
        QFETCH(bool, wake);
        QFETCH(int, status);
        QFETCH(QString, text);
        ServiceDouble service;
        auto scope = service.start();
        // Routes match the decoded path; rawPath below shows the id stayed one segment.
        service.server().enqueue(wake ? "DELETE" : "PUT", "/api/v1/noda/t/1/sleep",
                                 CannedReply::envelope({}, 0, "nope", status));
        LogRecorder log;
        const DeviceApiClients& clients = scope->read(deviceApiClientsProvider);
        auto sent =
            wake ? cancelDeviceSleep(clients, "t/1") : enableDeviceSleep(clients, "t/1", 45);
        QVERIFY(await(sent));
        const auto& request = service.server().received().last();
        QCOMPARE(request.method, QByteArray(wake ? "DELETE" : "PUT"));
        QCOMPARE(request.rawPath, QByteArray("/api/v1/noda/t%2F1/sleep"));
        // Only putting the device to sleep has a duration; the minutes must arrive in the body as
        // passed.
        if (!wake)
            QCOMPARE(request.json()["durationMinutes"].toInt(), 45);
        const auto refused = failureOf<ApiException>(sent);
        // An accepted call holds no exception and compares as an empty string, which matches the
        // empty text of its row.
        QCOMPARE(refused ? refused->message() : QString(), text);
        // The server's own words are kept beside the translated text and do not replace it.
        if (refused)
            QCOMPARE(refused->serverMessage().value_or("absent"), QString("nope"));
        // Only a refusal is logged, and once.
        QCOMPARE(log.matching(" :: nope").size(), refused ? 1 : 0);
    }
};

ZT_TEST_MAIN(DeviceCommandsTest)
#include "DeviceCommandsTest.moc"
