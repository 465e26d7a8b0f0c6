/*
 * Checks DeviceCardNotifier::runDeviceCommand, which takes a key and a function that starts the
 * request, and returns a future telling whether the command succeeded. The tests hand it futures
 * of their own promises, so they decide when and how a command ends and can look at the card in
 * between. What they follow is the list of keys in flight, the key shown as busy and the text of
 * the last failure. No server is involved.
 */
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
    // The current texts are global and some tests switch them to English. QTest calls this after
    // each test and data row, so the switch does not leak into the next one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The key marks the command while it runs and the last failure's text goes as it starts.
    void runningCommandIsBusyAndClearsTheOldMessage()
    {
        ProviderScope scope;
        DeviceCardNotifier& card = scope.notifier(deviceCardProvider);
        card.showDevices({{"d1", "Hub", "1", true, {}}}, EngineerDeviceApiMode::hub, "d1");
        QPromise<void> answer;
        // Started but not finished, the promise keeps its command in flight until the test calls
        // finish().
        answer.start();
        card.runDeviceCommand("reboot", [] { return failedFuture<void>(std::runtime_error("x")); });
        // The failure text has to be in the state before the second command starts, or finding it
        // gone afterwards would prove nothing.
        QVERIFY(awaitUntil([&] { return scope.read(deviceCardProvider).message.has_value(); }));
        QFuture<bool> done = card.runDeviceCommand("sync-time", [&] { return answer.future(); });
        // Nothing has been awaited since the call, so the key must be set and the old text cleared
        // before runDeviceCommand returns.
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
        // The card moves on to n-2 while the reboot of n-1 is still waiting for its answer.
        card.load({.kind = EngineerDeviceApiMode::noda, .items = {{"n-2", "B", "2", true, {}}}});
        // Copied after the switch and before the answer, this is the state that must survive
        // unchanged, with no failure text from the earlier object.
        const DeviceCardState next = scope.read(deviceCardProvider);
        if (fails)
            answer.setException(std::make_exception_ptr(std::runtime_error("refused")));
        answer.finish();
        QVERIFY(await(done));
        // The caller still learns how its command went, although the card no longer shows it.
        QCOMPARE(done.result(), !fails);
        QCOMPARE(scope.read(deviceCardProvider), next);
    }

    // A command already on its way is not sent again: the second start answers false at
    // once, sends nothing and leaves the state, the old failure's text included, as it was.
    void aCommandInFlightIsNotSentAgain_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("secondRuns");
        QTest::newRow("reboot twice") << "reboot"
                                      << "reboot" << false;
        QTest::newRow("arm twice") << "arm"
                                   << "arm" << false;
        QTest::newRow("reboot, then alarm reset") << "reboot"
                                                  << "fire-reset" << true;
        // Commands are told apart by the whole key, so "user-1" does not block "user-2" even
        // though both are commands for a user.
        QTest::newRow("a user and another user") << "user-1"
                                                 << "user-2" << true;
    }
    void aCommandInFlightIsNotSentAgain()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, secondRuns);
        ProviderScope scope;
        DeviceCardNotifier& card = scope.notifier(deviceCardProvider);
        card.showDevices({{"d1", "Hub", "1", true, {}}}, EngineerDeviceApiMode::hub, "d1");
        QPromise<void> stalled;
        stalled.start();
        QFuture<bool> running = card.runDeviceCommand(first, [&] { return stalled.future(); });
        const DeviceCardState before = scope.read(deviceCardProvider);
        // Counts calls of the second command's function, which stands for the request being sent.
        int sent = 0;
        QFuture<bool> again = card.runDeviceCommand(second, [&] {
            ++sent;
            return QtFuture::makeReadyFuture();
        });
        // Checked before anything is awaited: a permitted command calls its function within
        // runDeviceCommand itself.
        QCOMPARE(sent, secondRuns ? 1 : 0);
        if (!secondRuns) {
            // The refusal has to be finished already, without the event loop running, and it
            // leaves no failure text because the state stays equal.
            QVERIFY(again.isFinished());
            QCOMPARE(again.result(), false);
            QCOMPARE(scope.read(deviceCardProvider), before);
        } else {
            QVERIFY(await(again));
            QCOMPARE(again.result(), true);
        }
        // Neither a refused second start nor the end of a different command may take the first key
        // out of the list.
        QVERIFY(scope.read(deviceCardProvider).isInFlight(first));
        stalled.finish();
        QVERIFY(await(running));
        QCOMPARE(running.result(), true);
        const DeviceCardState after = scope.read(deviceCardProvider);
        QCOMPARE(after.inFlight, QList<QString>());
        QCOMPARE(after.busyCommand, std::nullopt);
        QCOMPARE(after.message, std::nullopt);
        // Once it ended the same command may go again.
        QFuture<bool> later =
            card.runDeviceCommand(first, [] { return QtFuture::makeReadyFuture(); });
        QVERIFY(await(later));
        QCOMPARE(later.result(), true);
    }

    // Two commands at once: each end takes out only its own; the shown one is the latest still
    // running, and a failure's text stays whichever ends last.
    void eachEndClearsOnlyItsOwnCommand_data()
    {
        QTest::addColumn<bool>("firstEndsFirst");
        QTest::addColumn<bool>("firstFails");
        QTest::addColumn<bool>("secondFails");
        QTest::addColumn<QString>("shownAfterOneEnds");
        QTest::addColumn<QString>("message");
        // Reboot starts first and fire-reset second, so fire-reset is shown. When reboot ends, the
        // shown command does not change.
        QTest::newRow("the older ends first") << true << false << false << "fire-reset"
                                              << "";
        // When the shown fire-reset ends, the card falls back to reboot, which is still running.
        QTest::newRow("the newer ends first") << false << false << false << "reboot"
                                              << "";
        QTest::newRow("the newer fails first") << false << false << true << "reboot"
                                               << "Connection error.";
        // The last two flags belong to the commands, not to the order of ending: here fire-reset
        // succeeds first, then reboot fails and its text remains.
        QTest::newRow("the older fails last") << false << true << false << "reboot"
                                              << "Connection error.";
        // The text appears when reboot fails and must outlast the later success of fire-reset.
        QTest::newRow("the older fails first") << true << true << false << "fire-reset"
                                               << "Connection error.";
    }
    void eachEndClearsOnlyItsOwnCommand()
    {
        QFETCH(bool, firstEndsFirst);
        QFETCH(bool, firstFails);
        QFETCH(bool, secondFails);
        QFETCH(QString, shownAfterOneEnds);
        QFETCH(QString, message);
        setCurrentTexts(AppTextsEn);
        ProviderScope scope;
        DeviceCardNotifier& card = scope.notifier(deviceCardProvider);
        card.showDevices({{"d1", "Hub", "1", true, {}}}, EngineerDeviceApiMode::hub, "d1");
        QPromise<void> reboot;
        QPromise<void> reset;
        reboot.start();
        reset.start();
        QFuture<bool> first = card.runDeviceCommand("reboot", [&] { return reboot.future(); });
        QFuture<bool> second = card.runDeviceCommand("fire-reset", [&] { return reset.future(); });
        QCOMPARE(scope.read(deviceCardProvider).busyCommand, std::optional<QString>("fire-reset"));
        // Keys are kept in the order of starting, and the last one is the command shown as busy.
        QCOMPARE(scope.read(deviceCardProvider).inFlight, (QList<QString>{"reboot", "fire-reset"}));
        // The exception must be set before finish(), because a finished promise accepts no further
        // result or exception.
        const auto end = [](QPromise<void>& promise, bool fails) {
            if (fails)
                promise.setException(std::make_exception_ptr(HttpFailure(
                    HttpFailureKind::connectionError, "refused", HttpRequest::post("noda/d1/x"))));
            promise.finish();
        };
        // These references rename the two promises by order of ending. With firstEndsFirst false,
        // early is the fire-reset promise, so it takes secondFails below and late takes
        // firstFails.
        QPromise<void>& early = firstEndsFirst ? reboot : reset;
        QPromise<void>& late = firstEndsFirst ? reset : reboot;
        QFuture<bool>& earlyDone = firstEndsFirst ? first : second;
        end(early, firstEndsFirst ? firstFails : secondFails);
        QVERIFY(await(earlyDone));
        const DeviceCardState between = scope.read(deviceCardProvider);
        QCOMPARE(between.busyCommand, std::optional<QString>(shownAfterOneEnds));
        // Exactly one key is left, and it is the same one the card shows as busy.
        QCOMPARE(between.inFlight, QList<QString>{shownAfterOneEnds});
        QVERIFY(!between.isInFlight(firstEndsFirst ? "reboot" : "fire-reset"));
        end(late, firstEndsFirst ? secondFails : firstFails);
        QVERIFY(await(first));
        QVERIFY(await(second));
        QCOMPARE(first.result(), !firstFails);
        QCOMPARE(second.result(), !secondFails);
        const DeviceCardState after = scope.read(deviceCardProvider);
        QCOMPARE(after.busyCommand, std::nullopt);
        QCOMPARE(after.inFlight, QList<QString>());
        // A state without a message compares as an empty string, which is what the rows without a
        // failure expect.
        QCOMPARE(after.message.value_or(QString()), message);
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
        // Created before the command runs, so that it is there when the failure gets logged.
        LogRecorder log;
        const HttpFailure refused(HttpFailureKind::connectionError, "refused",
                                  HttpRequest::post("noda/n/reboot"));
        QFuture<bool> done = card.runDeviceCommand("fire-reset", [&]() -> QFuture<void> {
            // Here the exception leaves the function before any future exists. It must end the
            // same way as a failed future: result false, no busy key, a log line and a text on the
            // card.
            if (throwsAtOnce)
                throw refused;
            return failedFuture<void>(refused);
        });
        QVERIFY(await(done));
        QCOMPARE(done.result(), false);
        const DeviceCardState& state = scope.read(deviceCardProvider);
        QCOMPARE(state.busyCommand, std::nullopt);
        QCOMPARE(state.message, std::optional<QString>("Connection error."));
        // The log line names the command's key and stays Russian although the English texts are
        // set; only the card's message follows the current texts.
        QVERIFY(log.lines.join('\n').contains("Команда устройства «fire-reset» не выполнена"));
        card.clearMessage();
        QCOMPARE(scope.read(deviceCardProvider).message, std::nullopt);
    }
};

ZT_TEST_MAIN(DeviceCommandRunnerTest)
#include "DeviceCommandRunnerTest.moc"
