/*
 * Exercises the schedule panel and the scenario editor it opens, from the user's press to the
 * request the double receives and back to the rows, toasts and held state. PanelWindow signs in an
 * installer, replaces the date and time pickers with scripted ones and waits until the panel has
 * loaded. Tests then press the rows, switches and buttons. Saves and deletes finish
 * asynchronously, so their results are awaited, and a successful one closes the editor, after
 * which pointers to it must not be used. The form is rebuilt as it changes, so its parts are
 * looked up again after each change.
 */
#include "areas/devices/widgets/settings/SchedulePanel.h"
#include "api/ApiClients.h"
#include "areas/devices/settings/SchedulesNotifier.h"
#include "areas/devices/widgets/settings/ArmedConfigNotice.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "areas/devices/widgets/settings/ScheduleEditorDialog.h"
#include "areas/devices/widgets/settings/ScheduleFormPieces.h"
#include "areas/devices/widgets/settings/ScheduleListPieces.h"
#include "devserver/DemoDeviceSchedules.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/JsonTesting.h"
#include "support/ScriptedPickers.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceSchedules;

namespace schedule_panel_test {

const QString kDevice = QStringLiteral("n-20");

// A signed-in installer's console with the pharmacy's schedule panel in a window.
struct PanelWindow
{
    // The pickers are made first because the session's overrides take them. A test that needs
    // other data or a failing first load passes prepare, since the load is over when the
    // constructor returns.
    explicit PanelWindow(bool armed = false, std::function<void(ServiceDouble&)> prepare = {})
        : pickers(std::make_shared<ScriptedPickers>()),
          session({.login = kInstaller,
                   .overrides = {dateTimePickersProvider.overrideWithValue(pickers)},
                   .prepare = std::move(prepare)})
    {
        window.resize(1000, 760);
        panel = new SchedulePanel(*session.scope, kDevice, armed, &window);
        panel->resize(window.size());
        window.show();
        awaitUntil([this] { return !state().loading; });
        // The panel asks for the partition names as well. Waiting for that request, and then a
        // little for its answer, keeps the answer from arriving in the middle of a test.
        awaitUntil(
            [this] { return !session.service.requestsTo("noda/n-20/partition-names").isEmpty(); });
        QTest::qWait(50);
    }

    const SchedulesState& state() const { return session.scope->read(schedulesProvider(kDevice)); }
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts.append(toast->card()->text());
        return texts;
    }
    // Takes a position in the list, which is not always the scenario's slot number. Gives null
    // when the press opened nothing, as for an armed panel's rows.
    ScheduleEditorDialog* openRow(int index)
    {
        panel->rows().at(index)->press();
        return panel->editor();
    }

    // The order of the members matters: the pickers are initialised before the session that shares
    // them, and the window is destroyed before the session whose scope its panel uses.
    std::shared_ptr<ScriptedPickers> pickers;
    SignedIn session;
    QWidget window;
    SchedulePanel* panel;
};

} // namespace schedule_panel_test

using namespace schedule_panel_test;

// The schedule panel and its editor over the double: what they offer, what they send, and when
// the editor closes.
class SchedulePanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void listsTheScenariosWithTheirSummaries()
    {
        PanelWindow shown;
        const QList<ScheduleRow*> rows = shown.panel->rows();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0)->titleText(), "Будни");
        QCOMPARE(rows.at(0)->timesText(), "Arm at 19:00  ·  Disarm at 08:00");
        QVERIFY(rows.at(0)->detailText().startsWith("Weekdays • "));
        QVERIFY(!rows.at(0)->badge());
        QCOMPARE(rows.at(1)->badge()->text(), "Night");
        QCOMPARE(rows.at(3)->titleText(), "Scenario 5");
        // A scenario that is switched off has its title in grey.
        QCOMPARE(rows.at(3)->titleColour(), QColor(0xFF8E8E93));
        QVERIFY(!rows.at(3)->enabledSwitch()->isChecked());
        QCOMPARE(shown.panel->addButton()->text(), "Add scenario");
        QVERIFY(shown.panel->addButton()->isPressable());
        QVERIFY(shown.panel->syncButton()->isOffered());
    }

    void armedTheRowsTakeNoTapAndTheSyncStaysOffered()
    {
        PanelWindow shown(true);
        QVERIFY(shown.panel->isArmed());
        QVERIFY(shown.panel->armedNotice()->isVisible());
        // Armed, the add button is not there at all, so it is tested for null. With all slots used
        // it exists but cannot be pressed.
        QVERIFY(!shown.panel->addButton());
        for (ScheduleRow* row : shown.panel->rows()) {
            QVERIFY(!row->isPressable());
            QVERIFY(!row->enabledSwitch()->isEnabled());
        }
        // press() respects the row's own pressable state, so calling it from code opens nothing
        // either.
        shown.panel->rows().first()->press();
        QVERIFY(!shown.panel->editor());
        QVERIFY(shown.panel->syncButton()->isOffered());
    }

    void allSlotsUsedOffersNothingToAdd()
    {
        PanelWindow shown(false, [](ServiceDouble& double_) {
            double_.service().area<DemoDeviceSchedules>().fillAllSlots(kDevice);
        });
        // Filling the slots takes all 32, and the button then carries the reason as its text.
        QCOMPARE(shown.panel->addButton()->text(), "All slots are used (32)");
        QVERIFY(!shown.panel->addButton()->isPressable());
        shown.panel->addButton()->press();
        QVERIFY(!shown.panel->editor());
    }

    void aFailedLoadShowsTheRetryViewWhichLoadsAgain()
    {
        // Only the first load fails; the retry gets the double's four scenarios.
        PanelWindow shown(false, [](ServiceDouble& double_) {
            double_.server().enqueue("GET", "/api/v1/noda/n-20/schedules",
                                     CannedReply::json(500, QJsonObject{}));
        });
        auto* retry = dynamic_cast<DeviceSettingsRetryView*>(shown.panel->body());
        QVERIFY(retry);
        QCOMPARE(retry->message(), "Failed to load the schedule");
        retry->retryButton()->press();
        QVERIFY(awaitUntil([&] { return shown.panel->rows().size() == 4; }));
    }

    void aRowSwitchSavesTheToggledCopyAndARefusedOneStaysPut()
    {
        PanelWindow shown(false, [](ServiceDouble& double_) {
            // A daysMask of 31 is binary 11111, the five weekdays, and 0 is no day at all, which
            // makes the second scenario invalid. An armMinute of 600 is 10:00.
            double_.service().area<DemoDeviceSchedules>().setSchedules(
                kDevice, jsonList(R"({"idx":0,"name":"Ok","enabled":true,"daysMask":31,
                                       "partitionsMask":1,"armMinute":600},
                                      {"idx":1,"name":"Broken","enabled":true,"daysMask":0,
                                       "partitionsMask":1,"armMinute":600})"));
        });
        // This turns an enabled scenario off, and it is still refused: the rules are checked on
        // the whole toggled copy, whichever way the switch goes.
        shown.panel->rows().at(1)->enabledSwitch()->toggle();
        QVERIFY(awaitUntil([&] { return !shown.toasts().isEmpty(); }));
        QCOMPARE(shown.toasts(), QStringList{"Select the days of the week"});
        // The switch shows the scenario held and not the tap, so after the refusal it is on again.
        QVERIFY(shown.panel->rows().at(1)->enabledSwitch()->isChecked());
        // No request for slot 1 means the rule was applied before anything was sent.
        QVERIFY(shown.session.service.requestsTo("noda/n-20/schedules/1").isEmpty());
        shown.panel->rows().at(0)->enabledSwitch()->toggle();
        QVERIFY(awaitUntil([&] { return !shown.state().schedules.at(0).enabled; }));
        QCOMPARE(shown.session.service.requestsTo("noda/n-20/schedules/0").last().json()["enabled"],
                 QJsonValue(false));
        QVERIFY(!shown.panel->rows().at(0)->enabledSwitch()->isChecked());
    }

    void aNewScenarioOpensInTheLowestFreeSlotWithItsDefaults()
    {
        PanelWindow shown;
        shown.panel->addButton()->press();
        ScheduleEditorDialog* editor = shown.panel->editor();
        QVERIFY(editor);
        QCOMPARE(editor->titleText(), "New scenario");
        // Slots count from 0 and names from 1: slots 0, 1 and 2 are taken, so the new scenario
        // gets slot 3 and the name "Scenario 4".
        QCOMPARE(editor->workingCopy().idx, 3);
        QCOMPARE(editor->nameField()->text(), "Scenario 4");
        QVERIFY(editor->saveButton()->isEnabled());
        QVERIFY(!editor->deleteButton());
        // A new scenario arms at 18:00 and has no disarming time. As the only time set, the arming
        // one offers no clear button.
        QCOMPARE(editor->armingRow()->valueText(), "18:00");
        QCOMPARE(editor->disarmingRow()->valueText(), "not set");
        QVERIFY(!editor->armingRow()->clearButton());
        editor->save();
        QVERIFY(awaitUntil([&] { return !shown.panel->editor(); }));
        QCOMPARE(shown.state().schedules.size(), 5);
        // The list stays in slot order: the new scenario lands at position 3 and not at the end of
        // the five.
        QCOMPARE(shown.state().schedules.at(3).name, "Scenario 4");
        QVERIFY(awaitUntil([&] { return shown.toasts().contains("Scenario saved"); }));
    }

    void theEditorChecksTheNameAndTheRulesAsItChanges()
    {
        PanelWindow shown;
        ScheduleEditorDialog* editor = shown.openRow(0);
        QCOMPARE(editor->titleText(), "Scenario");
        editor->nameField()->setText("   ");
        QCOMPARE(editor->nameErrorText(), "Name cannot be empty");
        // The name's error is shown by its own field, so the text for the other rules stays empty
        // although saving is blocked.
        QCOMPARE(editor->validationText(), QString());
        QVERIFY(!editor->saveButton()->isEnabled());
        editor->nameField()->setText("Офис");
        QVERIFY(editor->saveButton()->isEnabled());
        // One-time without a date, then a picked date.
        auto* oneTime = editor->findChild<ToggleSwitch*>("oneTimeRowSwitch");
        oneTime->toggle();
        // Lets the form rebuild after the toggle; the weekday picker is gone once the scenario is
        // one-time.
        QTest::qWait(10);
        QCOMPARE(editor->validationText(), "Specify a date for the one-time scenario");
        QVERIFY(!editor->saveButton()->isEnabled());
        QVERIFY(!editor->weekdayPicker());
        // The scripted answer is set before the row is pressed, because the press is what opens
        // the picker.
        shown.pickers->nextDate = QDate(2026, 4, 1);
        editor->dateRow()->press();
        QVERIFY(awaitUntil([&] { return editor->workingCopy().date == QDate(2026, 4, 1); }));
        QCOMPARE(editor->dateRow()->valueText(), "01.04.2026");
        QVERIFY(editor->saveButton()->isEnabled());
        const QDate today = QDate::currentDate();
        // The picker opens on today and spans from 1 January of last year to 1 January five years
        // ahead: in 2026 that is 2025-01-01 to 2031-01-01.
        QCOMPARE(
            shown.pickers->dateOpenings.last(),
            (QList<QDate>{today, QDate(today.year() - 1, 1, 1), QDate(today.year() + 5, 1, 1)}));
        // Back to repeating: the days were kept.
        editor->findChild<ToggleSwitch*>("oneTimeRowSwitch")->toggle();
        QTest::qWait(10);
        QCOMPARE(editor->workingCopy().daysMask, 31);
        // The date survives as well, so switching between the two kinds loses neither choice.
        QCOMPARE(editor->workingCopy().date, QDate(2026, 4, 1));
        // Each tap builds the form anew: the chips are looked up again after it.
        for (int day = 0; day < 7; ++day) {
            // With a mask of 31 the chips 0 to 4 are selected and get pressed, while 5 and 6 are
            // skipped. The mask ends at 0, which the rules refuse.
            ScheduleChip* chip = editor->weekdayPicker()->chips().at(day);
            if (chip->isSelected()) {
                chip->press();
                QTest::qWait(5);
            }
        }
        QCOMPARE(editor->validationText(), "Select the days of the week");
        editor->findChild<Surface*>("weekdaysButton")->press();
        QTest::qWait(5);
        // The weekdays button sets all five days in one press, back to 31.
        QCOMPARE(editor->workingCopy().daysMask, 31);
        QCOMPARE(editor->validationText(), QString());
    }

    void timesPickedFromTheirStartOrTheDefault()
    {
        PanelWindow shown;
        ScheduleEditorDialog* editor = shown.openRow(3);
        shown.pickers->nextTime = QTime(7, 45);
        editor->disarmingRow()->press();
        QVERIFY(awaitUntil([&] { return editor->workingCopy().disarmMinute == 7 * 60 + 45; }));
        // Row 3 has no disarming time, so its picker opened at the default of 08:00. The arming
        // picker below opens at the time already set, 600 minutes or 10:00.
        QCOMPARE(shown.pickers->openedTimes.last(), QTime(8, 0));
        QCOMPARE(editor->disarmingRow()->valueText(), "07:45");
        // With no scripted time the picker acts as if the user cancelled it, and the arming time
        // has to stay as it was.
        shown.pickers->nextTime.reset();
        editor->armingRow()->press();
        // A cancelled picker changes nothing that could be awaited, so a fixed wait gives a wrong
        // change the time to show.
        QTest::qWait(20);
        QCOMPARE(shown.pickers->openedTimes.last(), QTime(10, 0));
        QCOMPARE(editor->workingCopy().armMinute, 600);
        editor->disarmingRow()->clearButton()->press();
        QTest::qWait(5);
        // A cleared time is an empty optional and not 0, which would be midnight.
        QCOMPARE(editor->workingCopy().disarmMinute, std::nullopt);
        QCOMPARE(editor->disarmingRow()->valueText(), "not set");
        QVERIFY(!editor->disarmingRow()->clearButton());
    }

    void theEditorStaysOpenWhileItsSaveRunsAndAfterItFails()
    {
        PanelWindow shown;
        // The delay of 400 ms holds the save open long enough to test the locked editor before the
        // refusal arrives.
        shown.session.service.server().enqueue(
            "PUT", "/api/v1/noda/n-20/schedules/0",
            CannedReply::envelope(QJsonValue::Undefined, 409, "armed", 409).delayed(400));
        ScheduleEditorDialog* editor = shown.openRow(0);
        editor->nameField()->setText("Изменено");
        editor->save();
        // Checked without waiting: save() marks the state as saving before it returns, so there is
        // no gap in which a second action could start.
        QVERIFY(shown.state().saving);
        QVERIFY(!editor->form()->isEnabled());
        QVERIFY(!editor->closeButton()->isEnabled());
        QVERIFY(!editor->deleteButton()->isEnabled());
        // A click beside the card, and Escape, while the save runs.
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(3, 3));
        // Both ways of dismissing the editor have to be ignored here, or the edits would be lost
        // if the save then fails.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(shown.panel->editor());
        QVERIFY(awaitUntil([&] { return !shown.state().saving; }));
        QVERIFY(shown.panel->editor());
        // After the refusal the editor still has what was typed, ready for another try.
        QCOMPARE(editor->nameField()->text(), "Изменено");
        QVERIFY(awaitUntil(
            [&] { return shown.toasts().contains("The device is armed — disarm it first"); }));
        // Once nothing runs, a click beside it closes it without saving.
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(awaitUntil([&] { return !shown.panel->editor(); }));
        // Neither the refused save nor the closing changed the scenario in the list.
        QCOMPARE(shown.state().schedules.at(0).name, "Будни");
    }

    void deleteAsksFirstAndClosesOnSuccess()
    {
        PanelWindow shown;
        ScheduleEditorDialog* editor = shown.openRow(2);
        editor->deleteButton()->press();
        // Gives the question time to appear and take the focus; the keys below go to whichever
        // widget has it.
        QTest::qWait(50);
        // The question is over the window, with "Cancel" first: Tab reaches the red "Delete".
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(awaitUntil([&] { return !shown.panel->editor(); }));
        // One of the four scenarios is gone. Row 2 is also slot 2, which is why the request below
        // names that number.
        QCOMPARE(shown.state().schedules.size(), 3);
        QCOMPARE(shown.session.service.requestsTo("noda/n-20/schedules/2").last().method, "DELETE");
    }

    void aScenarioMadeOneTimeIsSavedWithItsDate()
    {
        PanelWindow shown;
        ScheduleEditorDialog* editor = shown.openRow(0);
        editor->findChild<ToggleSwitch*>("oneTimeRowSwitch")->toggle();
        QTest::qWait(10);
        shown.pickers->nextDate = QDate(2026, 4, 1);
        editor->dateRow()->press();
        // The save button is enabled only once the picked date has reached the form, since a
        // one-time scenario without a date is invalid.
        QVERIFY(awaitUntil([&] { return editor->saveButton()->isEnabled(); }));
        editor->save();
        QVERIFY(awaitUntil([&] { return !shown.panel->editor(); }));
        const QJsonValue sent =
            shown.session.service.requestsTo("noda/n-20/schedules/0").last().json();
        QCOMPARE(sent["oneShot"], QJsonValue(true));
        QCOMPARE(sent["date"], QJsonValue("2026-04-01"));
        // The weekdays go along with the date although a one-time scenario does not show them, so
        // the repeating days are not lost by saving.
        QCOMPARE(sent["daysMask"], QJsonValue(31));
        // Only the part before the first bullet is compared, which is the one that tells when the
        // scenario runs.
        QCOMPARE(shown.panel->rows().at(0)->detailText().section(" • ", 0, 0),
                 "Once on 01.04.2026");
    }

    // Unlike the other panels, a failed reload hides the scenarios held: they may be stale.
    void aFailedReloadShowsTheRetryViewOverTheScenariosHeld()
    {
        PanelWindow shown;
        QCOMPARE(shown.panel->rows().size(), 4);
        shown.session.service.server().enqueue("GET", "/api/v1/noda/n-20/schedules",
                                               CannedReply::json(403, QJsonObject{}));
        auto& notifier = shown.session.scope->notifier(schedulesProvider(kDevice));
        // True here although the reply was 403: it does not stand for a successful load, so the
        // checks below look at what came of it.
        QVERIFY(await(notifier.load()));
        // The scenarios are still in the state and only the panel leaves them out, which the empty
        // rows below show.
        QCOMPARE(shown.state().schedules.size(), 4);
        auto* retry = dynamic_cast<DeviceSettingsRetryView*>(shown.panel->body());
        QVERIFY(retry);
        QVERIFY(shown.panel->rows().isEmpty());
    }
};

ZT_WIDGET_TEST_MAIN(SchedulePanelTest)

#include "SchedulePanelTest.moc"
