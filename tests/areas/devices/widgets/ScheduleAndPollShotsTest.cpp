// The schedule and poll interval sections, the schedule editor, its question and its pickers in
// Russian, Kazakh and English, at 1280×800 and in the smallest window the console allows. Each
// shot is checked to fit. With SHOTS naming a folder, each is also written there as
// <what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/devices/tests_areas_devices_widgets
//       ScheduleAndPollShotsTest

#include "areas/devices/settings/PollIntervalNotifier.h"
#include "areas/devices/settings/ScheduleSlots.h"
#include "areas/devices/settings/SchedulesNotifier.h"
#include "areas/devices/widgets/settings/PollIntervalPanel.h"
#include "areas/devices/widgets/settings/PollPieces.h"
#include "areas/devices/widgets/settings/ScheduleEditorDialog.h"
#include "areas/devices/widgets/settings/ScheduleFormPieces.h"
#include "areas/devices/widgets/settings/ScheduleListPieces.h"
#include "areas/devices/widgets/settings/SchedulePanel.h"
#include "devserver/DemoDeviceSchedules.h"
#include "devserver/DemoPollConfig.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceSchedules;
using dev::DemoPollConfig;

namespace schedule_shots {

const QString kShotDevice = QStringLiteral("n-20");

// Shapes the double for one shot, matched by its exact name. A name without a branch here, such as
// "schedule-list" or "poll-editable", is taken with the double's own data.
void prepareFor(const QString& what, ServiceDouble& double_)
{
    auto& schedules = double_.service().area<DemoDeviceSchedules>();
    auto& poll = double_.service().area<DemoPollConfig>();
    if (what == "schedule-empty")
        schedules.setSchedules(kShotDevice, {});
    if (what == "schedule-full")
        schedules.fillAllSlots(kShotDevice);
    // One canned failure is enough: the panel loads once before the shot, and nothing presses
    // retry.
    if (what == "schedule-failed")
        double_.server().enqueue("GET", "/api/v1/noda/n-20/schedules",
                                 CannedReply::json(500, QJsonObject{}));
    if (what == "poll-managed")
        poll.setConfig(kShotDevice, jsonObject(R"({"intervalSeconds":120,"enabled":true,
                           "managedByEngineer":true,"editable":false,
                           "appliedIntervalSeconds":120,"applyState":"APPLIED",
                           "lastPollAt":"2025-03-05T09:07:00Z"})"));
    if (what == "poll-failed")
        double_.server().enqueue("GET", "/api/v1/noda/n-20/poll-config",
                                 CannedReply::json(500, QJsonObject{}));
    // Requested 300 s against 60 s applied, with the state pending, gives the card its waiting
    // look.
    if (what == "poll-pending")
        poll.setConfig(kShotDevice,
                       jsonObject(R"({"intervalSeconds":300,"enabled":true,"editable":true,
                           "appliedIntervalSeconds":60,"applyState":"pending",
                           "lastPollAt":"2025-03-05T09:07:00Z"})"));
}

} // namespace schedule_shots

using namespace schedule_shots;

// Each data row gets a fresh session, window and panel, so nothing done for one shot, such as an
// opened editor or a queued reply, carries over to the next.
class ScheduleAndPollShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The texts are global and stay in the language of the last row, so Russian is put back.
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void shots_data()
    {
        // The names also steer shots(): those starting with "poll" get the interval panel, the
        // others the schedule panel, and "editor" and "picker" open the scenario editor over it. A
        // new name has to keep to these prefixes.
        addShotRowsNamed({"schedule-list", "schedule-empty", "schedule-failed", "schedule-armed",
                          "schedule-full", "editor-new", "editor-existing", "editor-one-time",
                          "editor-invalid", "editor-delete", "picker-date", "picker-time",
                          "poll-editable", "poll-managed", "poll-failed", "poll-pending"});
    }

    void shots()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        // Set before any widget is built, so that the panel is created with the language of this
        // row.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // The name is captured by value, so the function does not depend on how long the local
        // variable lives.
        SignedIn session({.login = kInstaller, .prepare = [what](ServiceDouble& double_) {
                              prepareFor(what, double_);
                          }});
        // Declared after the session, so the window and its panel are destroyed before the scope
        // they use.
        QWidget window;
        paintAsPage(window);
        window.resize(size);
        QWidget* panel = nullptr;
        if (what.startsWith("poll")) {
            panel = new PollIntervalPanel(*session.scope, kShotDevice, &window);
            // Without this wait the shot could catch the panel while it is still loading.
            QVERIFY(awaitUntil(
                [&] { return !session.scope->read(pollIntervalProvider(kShotDevice)).loading; }));
        } else {
            panel =
                new SchedulePanel(*session.scope, kShotDevice, what == "schedule-armed", &window);
            QVERIFY(awaitUntil(
                [&] { return !session.scope->read(schedulesProvider(kShotDevice)).loading; }));
        }
        // Leaves a margin of 24 on each side: at 1280×800 the panel is 1232×752 and starts at (24,
        // 24).
        panel->setGeometry(QRect(QPoint(), size).adjusted(24, 24, -24, -24));
        window.show();
        // Runs the event loop for a while so that layout and painting settle before anything is
        // pressed or measured.
        QTest::qWait(120);
        // Null for the interval panel; only the editor and picker shots need it, and they check it
        // first.
        auto* schedules = dynamic_cast<SchedulePanel*>(panel);
        if (what.startsWith("editor") || what.startsWith("picker")) {
            QVERIFY(schedules);
            // The new scenario comes from the add button. The other shots open an existing one:
            // row 2 for the one-time scenario, row 0 for the rest.
            if (what == "editor-new")
                schedules->addButton()->press();
            else
                schedules->rows().at(what == "editor-one-time" ? 2 : 0)->press();
            ScheduleEditorDialog* editor = schedules->editor();
            QVERIFY(editor);
            if (what == "editor-invalid") {
                // Two errors at once: a name of spaces only, and a one-time scenario that has no
                // date yet.
                editor->nameField()->setText("   ");
                editor->findChild<ToggleSwitch*>("oneTimeRowSwitch")->toggle();
            }
            if (what == "editor-delete")
                editor->deleteButton()->press();
            if (what == "picker-date") {
                editor->findChild<ToggleSwitch*>("oneTimeRowSwitch")->toggle();
                // The toggle changes which rows the form has, so the event loop runs before the
                // date row is asked for.
                QTest::qWait(20);
                editor->dateRow()->press();
            }
            // The arming time is there for a repeating scenario too, so no switch has to be turned
            // first.
            if (what == "picker-time")
                editor->armingRow()->press();
            QTest::qWait(150);
            // The card is checked apart from the panel, since it lies over the panel and has its
            // own size.
            QVERIFY(fitsIn(*editor->card(), window));
        }
        QVERIFY(fitsIn(*panel, window));
        // The whole window is saved and not just the panel, which keeps the margin and an open
        // editor in the picture.
        QVERIFY(saveShot(window, what + u'-' + variant + u'-' + lang));
    }
};

ZT_WIDGET_TEST_MAIN(ScheduleAndPollShotsTest)

#include "ScheduleAndPollShotsTest.moc"
