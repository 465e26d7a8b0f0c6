#include "api/http/HttpFailure.h"
#include "app/async/Futures.h"
#include "app/state/Provider.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QPromise>

using namespace zt;
using namespace zt::testing;

class DeviceCommandRunnerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The key marks the command while it runs and the last failure's text goes as it starts.
    void runningCommandIsBusyAndClearsTheOldMessage()
    {
        ProviderScope scope;
        DeviceCardNotifier& card = scope.notifier(deviceCardProvider);
        card.showDevices({{"d1", "Hub", "1", true, {}}}, EngineerDeviceApiMode::hub, "d1");
        QPromise<void> answer;
        answer.start();
        card.runDeviceCommand("reboot", [] { return failedFuture<void>(std::runtime_error("x")); });
        QVERIFY(awaitUntil([&] { return scope.read(deviceCardProvider).message.has_value(); }));
        QFuture<bool> done = card.runDeviceCommand("sync-time", [&] { return answer.future(); });
        QCOMPARE(scope.read(deviceCardProvider).busyCommand, std::optional<QString>("sync-time"));
        QCOMPARE(scope.read(deviceCardProvider).message, std::nullopt);
        answer.finish();
        QVERIFY(await(done));
        QCOMPARE(done.result(), true);
        QCOMPARE(scope.read(deviceCardProvider).busyCommand, std::nullopt);
        QCOMPARE(scope.read(deviceCardProvider).selectedId, std::optional<QString>("d1"));
    }

    // A command of the object shown before answers for itself: the next object's card keeps
    // its own state, whichever way the command went.
    void aLateAnswerLeavesTheNextObjectsCard_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("a late failure") << true;
        QTest::newRow("a late success") << false;
    }
    void aLateAnswerLeavesTheNextObjectsCard()
    {
        QFETCH(bool, fails);
        ProviderScope scope;
        DeviceCardNotifier& card = scope.notifier(deviceCardProvider);
        card.load({.kind = EngineerDeviceApiMode::noda, .items = {{"n-1", "A", "1", true, {}}}});
        QPromise<void> answer;
        answer.start();
        QFuture<bool> done = card.runDeviceCommand("reboot", [&] { return answer.future(); });
        card.load({.kind = EngineerDeviceApiMode::noda, .items = {{"n-2", "B", "2", true, {}}}});
        const DeviceCardState next = scope.read(deviceCardProvider);
        if (fails)
            answer.setException(std::make_exception_ptr(std::runtime_error("refused")));
        answer.finish();
        QVERIFY(await(done));
        QCOMPARE(done.result(), !fails);
        QCOMPARE(scope.read(deviceCardProvider), next);
    }

    void failureIsLoggedAndLeavesItsText_data()
    {
        QTest::addColumn<bool>("throwsAtOnce");
        QTest::newRow("request fails on the way") << false;
        QTest::newRow("request refuses before it leaves") << true;
    }
    void failureIsLoggedAndLeavesItsText()
    {
        QFETCH(bool, throwsAtOnce);
        setCurrentTexts(AppTextsEn);
        ProviderScope scope;
        DeviceCardNotifier& card = scope.notifier(deviceCardProvider);
        LogRecorder log;
        const HttpFailure refused(HttpFailureKind::connectionError, "refused",
                                  HttpRequest::post("noda/n/reboot"));
        QFuture<bool> done = card.runDeviceCommand("fire-reset", [&]() -> QFuture<void> {
            if (throwsAtOnce)
                throw refused;
            return failedFuture<void>(refused);
        });
        QVERIFY(await(done));
        QCOMPARE(done.result(), false);
        const DeviceCardState& state = scope.read(deviceCardProvider);
        QCOMPARE(state.busyCommand, std::nullopt);
        QCOMPARE(state.message, std::optional<QString>("Connection error."));
        QVERIFY(log.lines.join('\n').contains("Команда устройства «fire-reset» не выполнена"));
        card.clearMessage();
        QCOMPARE(scope.read(deviceCardProvider).message, std::nullopt);
    }
};

ZT_TEST_MAIN(DeviceCommandRunnerTest)
#include "DeviceCommandRunnerTest.moc"
