/*
 * Drives the factory reset dialog, the action row and the reboot, factory reset and fire reset
 * panels, and checks what they show, answer and send. A panel test opens a ServiceDouble with its
 * ProviderScope, queues canned replies, asks the panel, finds the dialog that appears among the
 * window's children and presses its buttons. The outcome is then read from the widgets, from the
 * returned future and from the requests the double recorded. The current texts are global state:
 * tests set the language they compare against, and it is put back to Russian afterwards.
 */
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/settings/MaintenanceNotifier.h"
#include "areas/devices/widgets/settings/FactoryResetDialog.h"
#include "areas/devices/widgets/settings/MaintenanceActionRow.h"
#include "areas/devices/widgets/settings/MaintenanceBlocks.h"
#include "areas/devices/widgets/settings/MaintenancePanels.h"
#include "base/Palette.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/DangerActionTile.h"
#include "kit/components/DangerButton.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace maintenance_widgets_test {

// Walks all descendants of the window and keeps the last T that is not hidden, so with several
// matches the later one in the findChildren order wins. The result is nullptr when none is open.
// The test is isHidden, the widget's own state, so it does not depend on the window being visible
// on screen.
template <class T> T* maintenanceDialogOver(QWidget& window)
{
    T* found = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* typed = dynamic_cast<T*>(child); typed && !child->isHidden())
            found = typed;
    }
    return found;
}

// The pharmacy's device with one zone in the given state, as the alerts channel tells it.
void fireZoneInState(ProviderScope& scope, const QJsonValue& state)
{
    // The state is passed on as a QJsonValue, so a row can send the number 2 or the text "2" and
    // have the notifier tell them apart.
    scope.notifier(deviceLiveStatesProvider)
        .onZonesStateMessage(QJsonObject{
            {"type", "NODA_ZONES_STATE"},
            {"deviceId", "n-61"},
            {"payload",
             QJsonArray{QJsonObject{{"zoneId", 5}, {"runtime", QJsonObject{{"state", state}}}}}}});
}

// Member order matters: the scope is made from the service, so the service stands first.
// Destruction runs backwards, so the window and any widgets it still owns go before the scope they
// were built on.
struct MaintenanceWindow
{
    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope = service.start();
    QWidget window;

    MaintenanceWindow()
    {
        // Set before a test builds its panels, because the expected strings are the English ones.
        setCurrentTexts(AppTextsEn);
        window.resize(1280, 800);
        window.show();
    }
    ~MaintenanceWindow() { setCurrentTexts(AppTextsRu); }
};

} // namespace maintenance_widgets_test

using namespace maintenance_widgets_test;

class MaintenanceWidgetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after each data row, also when a failed check has returned early. It covers
    // the tests that set the texts without a MaintenanceWindow.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The "field" column is what the line edit must hold after the input, which is at most seven
    // characters, the length of CONFIRM. The button follows that remaining text and not the raw
    // input.
    void theResetFollowsTheWholeWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("typed") << "CONFIRM" << false << "CONFIRM" << true;
        QTest::newRow("lower case") << "confirm" << false << "confirm" << false;
        QTest::newRow("first capital") << "Confirm" << false << "Confirm" << false;
        QTest::newRow("six letters") << "CONFIR" << false << "CONFIR" << false;
        // The space takes one of the seven places, so the final M no longer fits and the word
        // stays incomplete. Leading blanks are not trimmed away.
        QTest::newRow("space before") << " CONFIRM" << false << " CONFIR" << false;
        // Nine letters are cut to the first seven, which are exactly the word, so this paste does
        // enable the reset.
        QTest::newRow("CONFIRMED pasted") << "CONFIRMED" << true << "CONFIRM" << true;
        QTest::newRow("line break pasted") << "\nCONFIRM" << true << "\nCONFIR" << false;
        // The invisible character counts as a place too: eight characters come in, seven stay, and
        // the M is lost. It must not be skipped when the text is compared.
        QTest::newRow("zero-width pasted") << QString::fromUtf8("CONF\u200BIRM") << true
                                           << QString::fromUtf8("CONF\u200BIR") << false;
        QTest::newRow("lower case pasted") << "confirm" << true << "confirm" << false;
    }
    // Each row enters its text by key or by paste, then compares the field, the button and the
    // answer. Rows that leave the button off go on to try the correct word, one deletion and
    // Escape.
    void theResetFollowsTheWholeWord()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, field);
        QFETCH(bool, enabled);
        setCurrentTexts(AppTextsEn);
        QWidget window;
        window.resize(1280, 800);
        window.show();
        auto answer = showFactoryResetDialog(&window, "Pharmacy", "580273");
        auto* dialog = maintenanceDialogOver<FactoryResetDialog>(window);
        QVERIFY(dialog);
        QVERIFY(!dialog->resetButton()->hasAction());
        if (pasted) {
            // A paste arrives in one piece while keyClicks sends single characters, so the length
            // limit is tried on both routes.
            QGuiApplication::clipboard()->setText(typed);
            dialog->field()->paste();
        } else {
            QTest::keyClicks(dialog->field(), typed);
        }
        QCOMPARE(dialog->field()->text(), field);
        QCOMPARE(dialog->resetButton()->hasAction(), enabled);
        // Pressed in every row: a button without an action must leave the future unfinished. With
        // an action the answer is there at once, as nothing is awaited in between.
        dialog->resetButton()->press();
        QCOMPARE(answer.isFinished(), enabled);
        if (enabled) {
            QCOMPARE(answer.result(), std::optional<bool>(true));
            // The dialog has given its answer here, so the remaining steps apply only to rows
            // where it is still open.
            return;
        }
        // Deleting a letter of the word takes the button away again.
        dialog->field()->setText("CONFIRM");
        QVERIFY(dialog->resetButton()->hasAction());
        // setText leaves the cursor at the end, so Backspace removes the M and CONFIR remains.
        QTest::keyClick(dialog->field(), Qt::Key_Backspace);
        QVERIFY(!dialog->resetButton()->hasAction());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(answer.isFinished());
        // Escape finishes with an empty optional, which a caller can tell from the false given by
        // the cancel button.
        QCOMPARE(answer.result(), std::optional<bool>());
    }

    // Typing the full word makes the reset possible but commits to nothing: cancelling still gives
    // false, a real value and not the empty optional of Escape.
    void cancelAnswersFalseEvenAfterTheWord()
    {
        setCurrentTexts(AppTextsEn);
        QWidget window;
        window.resize(1366, 768);
        window.show();
        auto answer = showFactoryResetDialog(&window, "Pharmacy", "123456");
        auto* dialog = maintenanceDialogOver<FactoryResetDialog>(window);
        QTest::keyClicks(dialog->field(), "CONFIRM");
        dialog->cancelButton()->press();
        QVERIFY(answer.isFinished());
        QCOMPARE(answer.result(), std::optional<bool>(false));
    }

    // The engineer code comes from the build, in each language.
    void theEngineerCodeIsTheBuilds_data()
    {
        // The locale travels as an int and is cast back to AppLocale in the test. The "part"
        // column is only a fragment of the line, so the wording around it may change freely.
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("part");
        QTest::newRow("en") << int(AppLocale::en) << "After the reset the engineer code is 480011";
        QTest::newRow("ru") << int(AppLocale::ru) << "код инженера — 480011";
        QTest::newRow("kk") << int(AppLocale::kk) << "инженер коды — 480011";
    }
    void theEngineerCodeIsTheBuilds()
    {
        QFETCH(int, locale);
        QFETCH(QString, part);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QWidget window;
        window.resize(1280, 800);
        window.show();
        // The returned future is dropped, since only the texts of the open dialog matter here.
        showFactoryResetDialog(&window, "<b>Pharmacy</b>", "480011");
        auto* dialog = maintenanceDialogOver<FactoryResetDialog>(window);
        QVERIFY(dialog->survivesLine()->text().contains(part));
        // This is the code another test passes in. Finding it here would mean the line does not
        // take its code from the argument.
        QVERIFY(!dialog->survivesLine()->text().contains("580273"));
        // The name carries tags on purpose: with PlainText they are displayed as typed characters
        // and not rendered as bold.
        QCOMPARE(dialog->siteLine()->textFormat(), Qt::PlainText);
    }

    // A white label goes with an action or with being busy. Only the row with neither must have
    // some other colour.
    void anActionRowIsEnabledExactlyWithAnAction_data()
    {
        QTest::addColumn<bool>("action");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("white");
        QTest::newRow("with action") << true << false << true;
        QTest::newRow("without") << false << false << false;
        QTest::newRow("busy without action") << false << true << true;
    }
    void anActionRowIsEnabledExactlyWithAnAction()
    {
        QFETCH(bool, action);
        QFETCH(bool, busy);
        QFETCH(bool, white);
        ServiceDouble service;
        auto scope = service.start();
        int taps = 0;
        // An empty std::function is how a caller says that there is no action.
        std::function<void()> onTap;
        if (action)
            onTap = [&taps] { ++taps; };
        MaintenanceActionRow row(scope->read(timeSourceProvider), "fire", "Fire reset", onTap,
                                 busy);
        QCOMPARE(row.hasAction(), action);
        QCOMPARE(row.isBusy(), busy);
        // Both sides are bools, so the test fixes when the label is white without naming the
        // colour used otherwise.
        QCOMPARE(row.labelColour() == colourAt(palette::white), white);
        // Without an action the press must do nothing, and in particular must not call the empty
        // function.
        row.press();
        QCOMPARE(taps, action ? 1 : 0);
    }

    // States 2 and 3 count as fire, 0 and 1 do not. The text "2" is read like the number, while
    // the word "fire" is not a known state.
    void fireResetAsksOnlyWithAFireZone_data()
    {
        QTest::addColumn<QJsonValue>("state");
        QTest::addColumn<bool>("asks");
        QTest::newRow("quiet") << QJsonValue(0) << false;
        QTest::newRow("alarm 1") << QJsonValue(1) << false;
        QTest::newRow("fire warning") << QJsonValue(2) << true;
        QTest::newRow("fire alarm") << QJsonValue(3) << true;
        QTest::newRow("text 2") << QJsonValue("2") << true;
        QTest::newRow("text fire") << QJsonValue("fire") << false;
    }
    // The panel opens a dialog in both cases, either a question with two buttons or a notice with
    // one, and only the confirmed question may reach the service.
    void fireResetAsksOnlyWithAFireZone()
    {
        QFETCH(QJsonValue, state);
        QFETCH(bool, asks);
        MaintenanceWindow panels;
        // The zone state is in place before the panel exists, so the panel has to read the current
        // state and cannot rely on a later change.
        fireZoneInState(*panels.scope, state);
        panels.service.server().enqueue("POST", "/api/v1/noda/n-61/fire-reset",
                                        CannedReply::json(200, QJsonObject{}));
        FireResetPanel panel(*panels.scope, "n-61", &panels.window);
        panel.ensureStarted();
        QCOMPARE(panel.hint(),
                 asks ? QString("Reset the fire alarm on the device? The alarm state of the fire "
                                "zones will be cleared.")
                      : QString("There are no zones in a fire alarm state — nothing to reset."));
        auto done = panel.ask();
        auto* question = maintenanceDialogOver<ConfirmActionDialog>(panels.window);
        QVERIFY(question);
        QCOMPARE(question->titleLabel()->text(), asks ? "Fire reset" : "No fire alarm");
        QCOMPARE(question->actionButtons().size(), asks ? 2 : 1);
        // The last button confirms the question, and in the notice it is the only one, so one line
        // serves both cases.
        question->actionButtons().last()->press();
        QVERIFY(await(done));
        QCOMPARE(panels.service.requestsTo("noda/n-61/fire-reset").size(), asks ? 1 : 0);
    }

    // The armed flag comes in through the constructors of the reboot and factory reset panels. The
    // fire reset panel takes no such flag and has to stay available in both rows.
    void rebootAndFactoryResetWaitForDisarming_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::newRow("disarmed") << false;
        QTest::newRow("armed") << true;
    }
    void rebootAndFactoryResetWaitForDisarming()
    {
        QFETCH(bool, armed);
        MaintenanceWindow panels;
        RebootPanel reboot(*panels.scope, "n-61", armed, &panels.window);
        FactoryResetPanel reset(*panels.scope, "n-61", "Pharmacy", armed, &panels.window);
        FireResetPanel fire(*panels.scope, "n-61", &panels.window);
        QCOMPARE(reboot.row()->hasAction(), !armed);
        QCOMPARE(reset.tile()->titleColour() == colourAt(palette::accentRed), !armed);
        QVERIFY(fire.row()->hasAction());
        const QString unavailable = "Unavailable: disarm the device first.";
        // Comparing two bools checks both directions: the text appears when armed and is absent
        // when disarmed.
        QCOMPARE(reboot.hint() == unavailable, armed);
        QCOMPARE(reset.description() == unavailable, armed);
    }

    // A command of one section takes every section's action away until it ends.
    void aRunningCommandTakesEveryActionAway()
    {
        MaintenanceWindow panels;
        // The delay of 300 ms keeps the command running long enough for the busy state to be
        // observed.
        panels.service.server().enqueue("POST", "/api/v1/noda/n-61/reboot",
                                        CannedReply::json(200, QJsonObject{}).delayed(300));
        // All three panels are built on the same scope and device id, which is what lets a command
        // of one be seen by the others.
        RebootPanel reboot(*panels.scope, "n-61", false, &panels.window);
        FactoryResetPanel reset(*panels.scope, "n-61", "Pharmacy", false, &panels.window);
        FireResetPanel fire(*panels.scope, "n-61", &panels.window);
        auto done = reboot.ask();
        maintenanceDialogOver<ConfirmActionDialog>(panels.window)->actionButtons().last()->press();
        // The command starts only after the question has been answered, so the busy state is
        // waited for and not checked straight after the press.
        QVERIFY(awaitUntil([&] { return reboot.row()->isBusy(); }));
        QVERIFY(!reboot.row()->hasAction());
        QVERIFY(!fire.row()->hasAction());
        QVERIFY(reset.tile()->isBusy());
        // The future of ask ends with the command, so the actions must be back by the time it
        // finishes.
        QVERIFY(await(done));
        QVERIFY(reboot.row()->hasAction());
        QVERIFY(!reset.tile()->isBusy());
    }

    // Asks twice on one panel: the first round is cancelled and must leave no request, the second
    // types the word and must send exactly one. It also shows that a cancelled round does not
    // block the next.
    void theFactoryResetIsSentOnlyAfterTheWord()
    {
        MaintenanceWindow panels;
        panels.service.server().enqueue("POST", "/api/v1/noda/n-61/factory-reset",
                                        CannedReply::json(200, QJsonObject{}));
        FactoryResetPanel reset(*panels.scope, "n-61", "Pharmacy", false, &panels.window);
        auto cancelled = reset.ask();
        maintenanceDialogOver<FactoryResetDialog>(panels.window)->cancelButton()->press();
        QVERIFY(await(cancelled));
        QVERIFY(panels.service.requestsTo("noda/n-61/factory-reset").isEmpty());
        auto done = reset.ask();
        // Looked up again, because the second ask opens its own dialog and the pointer from the
        // first round must not be reused.
        auto* dialog = maintenanceDialogOver<FactoryResetDialog>(panels.window);
        QTest::keyClicks(dialog->field(), "CONFIRM");
        dialog->resetButton()->press();
        QVERIFY(await(done));
        const auto sent = panels.service.requestsTo("noda/n-61/factory-reset");
        QCOMPARE(sent.size(), 1);
        // The body has its own fixed word, WIPE. What the user types only unlocks the button and
        // is not sent.
        QCOMPARE(sent.first().json(), QJsonValue(QJsonObject{{"confirm", "WIPE"}}));
    }
};

// The .moc include has to follow the class, because the meta-object code of a Q_OBJECT class
// declared in a .cpp needs its full declaration.
ZT_WIDGET_TEST_MAIN(MaintenanceWidgetsTest)
#include "MaintenanceWidgetsTest.moc"
