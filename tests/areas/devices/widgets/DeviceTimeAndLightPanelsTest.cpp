/*
 * Drives the time zone panel, the backlight panel, the colour picker, the hue arithmetic and the
 * guide as real widgets, over a service double and a clock that the test moves by hand. The panel
 * tests build a PanelSession first and feed it in one of two ways: a live-state report for the
 * time zone, a queued HTTP reply for the backlight. They then create the panel, act on it with
 * clicks or setters and compare what its accessors return. The state for the first showing has to
 * be in place before the panel is constructed. Expected strings are English, so the texts are set
 * once for the whole class.
 */
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/settings/BacklightNotifier.h"
#include "areas/devices/settings/TimeZoneNotifier.h"
#include "areas/devices/widgets/settings/AutoModeLegend.h"
#include "areas/devices/widgets/settings/BacklightColourPicker.h"
#include "areas/devices/widgets/settings/BacklightPanel.h"
#include "areas/devices/widgets/settings/BacklightSwitchRow.h"
#include "areas/devices/widgets/settings/BrightnessCard.h"
#include "areas/devices/widgets/settings/ColourSwatch.h"
#include "areas/devices/widgets/settings/CustomColourMixing.h"
#include "areas/devices/widgets/settings/DeviceClockCard.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/HueSlider.h"
#include "areas/devices/widgets/settings/TimeZonePanel.h"
#include "areas/devices/widgets/settings/TimeZoneRow.h"
#include "areas/devices/widgets/settings/TimeZoneSaveBar.h"
#include "areas/devices/widgets/settings/UserGuidePage.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace time_light_panels {

// The request paths below spell this id out, as in "/api/v1/noda/n-77/rgb", so a new value here
// has to be carried into those literals too.
const QString kPanelDevice = QStringLiteral("n-77");

// 23:59:58 UTC on the last day of the year.
QDateTime lateEvening()
{
    // Two seconds before midnight at the end of a year: an offset of +3 already shows 02:59:58 on
    // 01.01.2027, -5 still shows 31.12.2026, and two ticks at offset 0 carry the clock over the
    // date change.
    return QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58), QTimeZone::utc());
}

// What a panel test stands on: the service double, the fake time, the provider scope and a shown
// host window. A test declares it before its panel, so a panel on the stack is destroyed first and
// leaves the window's child list before the window would delete it.
struct PanelSession
{
    // The time source is overridden when the scope starts, so whatever reads timeSourceProvider in
    // this scope gets the fake clock from the beginning.
    PanelSession()
        : time(std::make_shared<FakeTime>(lateEvening())),
          scope(service.start({timeSourceProvider.overrideWithValue(time)}))
    {
        // The window has to be shown, because isVisible() of a child is true only while its
        // ancestors are visible, and many checks below rest on it.
        window.resize(1000, 700);
        window.show();
    }

    // Wraps a bare state such as {"tz": 3} in the envelope of a device message and hands it to the
    // notifier directly, without a socket. It still passes through DeviceStatusReport::read, so
    // the parsing of odd values is covered as well.
    void report(const QJsonObject& state)
    {
        QJsonObject payload = state;
        // Inserted after the copy, so the id of the test device wins over one in the given state.
        payload.insert("deviceId", kPanelDevice);
        scope->notifier(deviceLiveStatesProvider)
            .onDeviceStatusReport(DeviceStatusReport::read(
                QJsonObject{{"type", "NODA_DEVICE_STATE"}, {"payload", payload}}));
    }

    // Members are built in this order and destroyed in reverse: the scope's initialiser needs both
    // the service and the time, and the window with its children goes before the scope that the
    // panels refer to.
    ServiceDouble service;
    std::shared_ptr<FakeTime> time;
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
};

// Returns the whole list instead of the first match, so that two rows selected at once fail the
// size check.
QList<TimeZoneRow*> selectedRows(const TimeZonePanel& panel)
{
    QList<TimeZoneRow*> rows;
    for (TimeZoneRow* row : panel.rows()) {
        if (row->isSelected())
            rows.append(row);
    }
    return rows;
}

// Current is the offset the device reported, selected is the pick shown in the list. They differ
// after a pick, and also before a first report, when 5 is selected and no row is current.
QList<TimeZoneRow*> currentRows(const TimeZonePanel& panel)
{
    QList<TimeZoneRow*> rows;
    for (TimeZoneRow* row : panel.rows()) {
        if (row->isCurrent())
            rows.append(row);
    }
    return rows;
}

// A configured, enabled setting with a preset, on which a test changes single fields:
// lightSetting({{"auto", true}}) keeps AMBER and brightness 40 and turns the auto mode on.
QJsonObject lightSetting(QJsonObject extra = {})
{
    QJsonObject setting{{"configured", true},   {"enabled", true},
                        {"auto", false},        {"preset", "AMBER"},
                        {"brightness", 40},     {"updatedAt", "2026-05-01T10:00:00Z"},
                        {"updatedBy", "Ivanov"}};
    // insert() replaces the value of a key that is already there, so the extra fields override the
    // defaults.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        setting.insert(it.key(), it.value());
    return setting;
}

} // namespace time_light_panels

using namespace time_light_panels;

// The time zone panel with its clock, the backlight panel, the custom colour picker and the
// guide, as the user sees and uses them.
class DeviceTimeAndLightPanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    // An empty "live" means that no report is sent. 99 in "selected" or "current" means that no
    // row may carry that mark; no offset expected here has this value.
    void whatTheTimeZonePanelShows_data()
    {
        QTest::addColumn<QString>("live");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("factoryNote");
        // Never reported: the factory 5, selected but not current.
        QTest::newRow("not reported") << "" << false << 5 << "04:59:58"
                                      << "01.01.2027"
                                      << "Asia/Almaty · UTC+5" << 5 << 99 << true;
        // 23:59:58 plus three hours is 02:59:58 of the next day, so the date has to move together
        // with the time.
        QTest::newRow("reported +3") << R"({"tz": 3})" << false << 3 << "02:59:58"
                                     << "01.01.2027"
                                     << "Europe/Moscow · UTC+3" << 3 << 3 << false;
        // The offset may arrive as a string: "-5" is read as -5, which gives 18:59:58 and leaves
        // the date on the old year.
        QTest::newRow("reported as a text") << R"({"tz": "-5"})" << false << -5 << "18:59:58"
                                            << "31.12.2026"
                                            << "America/New York · UTC-5" << -5 << -5 << false;
        // 23:59:58 plus twenty hours is 19:59:58 on the next day. The clock follows the reported
        // offset even though no row has it; the zone name falls back to "UTC+20" and nothing is
        // selected or current.
        QTest::newRow("reported 20, outside the list")
            << R"({"tz": 20})" << false << 20 << "19:59:58"
            << "01.01.2027"
            << "UTC+20 · UTC+20" << 99 << 99 << false;
        // Zero is a reported offset like the others, not a missing one: its row is selected and
        // current, the factory note stays hidden, and the zone reads "UTC" without a number.
        QTest::newRow("armed") << R"({"tz": 0})" << true << 0 << "23:59:58"
                               << "31.12.2026"
                               << "Europe/London · UTC" << 0 << 0 << false;
    }
    void whatTheTimeZonePanelShows()
    {
        QFETCH(QString, live);
        QFETCH(bool, armed);
        QFETCH(int, shown);
        QFETCH(QString, clock);
        QFETCH(QString, date);
        QFETCH(QString, zone);
        QFETCH(int, selected);
        QFETCH(int, current);
        QFETCH(bool, factoryNote);
        PanelSession open;
        // Reported before the panel exists, so the checks below see the panel's first state and
        // not an update.
        if (!live.isEmpty())
            open.report(QJsonDocument::fromJson(live.toUtf8()).object());
        TimeZonePanel panel(*open.scope, kPanelDevice, armed, &open.window);
        panel.resize(800, 640);
        panel.show();
        // The list runs from the highest offset down, beginning with 14.
        QCOMPARE(panel.rows().size(), 27);
        QCOMPARE(panel.rows().first()->offset(), 14);
        QCOMPARE(panel.shownOffset(), shown);
        QCOMPARE(panel.clockCard()->timeText(), clock);
        QCOMPARE(panel.clockCard()->dateText(), date);
        QCOMPARE(panel.clockCard()->zoneText(), zone);
        const QList<TimeZoneRow*> picked = selectedRows(panel);
        // A failed QCOMPARE returns from the test, so first() below is not reached with an empty
        // list.
        QCOMPARE(picked.size(), selected == 99 ? 0 : 1);
        if (selected != 99)
            QCOMPARE(picked.first()->offset(), selected);
        const QList<TimeZoneRow*> now = currentRows(panel);
        QCOMPARE(now.size(), current == 99 ? 0 : 1);
        if (current != 99)
            QVERIFY(now.first()->currentMark()->isVisible());
        QCOMPARE(panel.factoryNote()->isVisible(), factoryNote);
        if (factoryNote)
            QVERIFY(panel.factoryNote()->text().contains(
                "The device has not reported its time zone yet — showing the factory default "
                "Asia/Almaty (UTC+5)."));
        QCOMPARE(panel.armedNote()->isVisible(), armed);
        // Nothing has been picked yet, so Save is off in each row of the table, whatever was
        // reported.
        QVERIFY(!panel.saveBar()->isEnabledToSave());
    }

    // Save goes only with a pick that differs from what the device has, not while armed; the
    // rows can be picked while armed.
    void picksAndSave_data()
    {
        // "pick" is the offset of the row clicked, "canSave" the state of Save right after the
        // click.
        QTest::addColumn<QString>("live");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("canSave");
        // Without a report the factory 5 counts as what the device has, so picking 5 is no change,
        // while 3 in the next row is one.
        QTest::newRow("the assumed 5 again") << "" << false << 5 << false;
        QTest::newRow("another than the assumed") << "" << false << 3 << true;
        QTest::newRow("the reported again") << R"({"tz": 3})" << false << 3 << false;
        QTest::newRow("another than the reported") << R"({"tz": 3})" << false << 4 << true;
        // 4 differs from the reported 3, so it is the armed state alone that holds Save back here.
        QTest::newRow("armed") << R"({"tz": 3})" << true << 4 << false;
    }
    void picksAndSave()
    {
        QFETCH(QString, live);
        QFETCH(bool, armed);
        QFETCH(int, pick);
        QFETCH(bool, canSave);
        PanelSession open;
        if (!live.isEmpty())
            open.report(QJsonDocument::fromJson(live.toUtf8()).object());
        TimeZonePanel panel(*open.scope, kPanelDevice, armed, &open.window);
        panel.resize(800, 640);
        panel.show();
        QTest::mouseClick(panel.row(pick), Qt::LeftButton);
        // Comparing whole lists proves two things at once: the clicked row is selected and the
        // earlier selection is gone.
        QCOMPARE(selectedRows(panel), QList<TimeZoneRow*>{panel.row(pick)});
        QVERIFY(panel.row(pick)->check()->isVisible());
        QCOMPARE(panel.saveBar()->isEnabledToSave(), canSave);
    }

    // A save: rows and Save wait while it runs; the pick stays after it, Save too, until the
    // device reports the new offset.
    void aSaveAndTheNextReport()
    {
        PanelSession open;
        open.report(QJsonObject{{"tz", 5}});
        // The 150 ms delay keeps the request open long enough to look at the panel while it is
        // saving.
        open.service.server().enqueue("POST", "/api/v1/noda/n-77/timezone",
                                      CannedReply::json(200, QJsonObject{}).delayed(150));
        TimeZonePanel panel(*open.scope, kPanelDevice, false, &open.window);
        panel.resize(800, 640);
        panel.show();
        QTest::mouseClick(panel.row(3), Qt::LeftButton);
        QTest::mouseClick(panel.saveBar(), Qt::LeftButton);
        // Checked straight after the click, without waiting: the saving state is entered at once
        // and not when the reply comes.
        QVERIFY(panel.saveBar()->isSaving());
        QVERIFY(!panel.row(4)->isPressable());
        QVERIFY(awaitUntil([&] { return !panel.saveBar()->isSaving(); }));
        QVERIFY(panel.row(4)->isPressable());
        // The 200 alone does not change the known offset. It is still 5 while the pick is 3, so
        // the two differ and Save stays on.
        QVERIFY(panel.saveBar()->isEnabledToSave());
        QCOMPARE(selectedRows(panel).first()->offset(), 3);
        // The report makes 3 the current offset, equal to the pick, and that is what turns Save
        // off.
        open.report(QJsonObject{{"tz", 3}});
        QCOMPARE(currentRows(panel).first()->offset(), 3);
        QVERIFY(!panel.saveBar()->isEnabledToSave());
        QCOMPARE(panel.clockCard()->zoneText(), QString("Europe/Moscow · UTC+3"));
    }

    // The clock moves on each second from the one time source, over midnight, and stops with
    // the panel.
    void theClockRunsAndStopsWithThePanel()
    {
        PanelSession open;
        open.report(QJsonObject{{"tz", 0}});
        // Counted before the panel is created, so the comparison at the end concerns the panel's
        // own timers, whatever else already waits on the time source.
        const int before = open.time->pendingCount();
        // Created with new because the test deletes it halfway. Should a check fail earlier and
        // return, the window as its parent deletes it instead.
        auto* panel = new TimeZonePanel(*open.scope, kPanelDevice, false, &open.window);
        panel->show();
        QVERIFY(panel->clockRunning());
        QCOMPARE(panel->clockCard()->timeText(), QString("23:59:58"));
        // The fake time moves the clock at once, with no real second of waiting. From 23:59:58 at
        // offset 0 the second step reaches midnight.
        open.time->advanceSecond();
        QCOMPARE(panel->clockCard()->timeText(), QString("23:59:59"));
        open.time->advanceSecond();
        QCOMPARE(panel->clockCard()->timeText(), QString("00:00:00"));
        QCOMPARE(panel->clockCard()->dateText(), QString("01.01.2027"));
        delete panel;
        // The count is back to the earlier one, so the deleted panel has left no tick pending that
        // could call into it.
        QCOMPARE(open.time->pendingCount(), before);
    }

    // "selectedSwatch" is an index into the five swatches: 4 is the last one, for the custom
    // colour, and -1 matches no index, so none may be selected. The three "On" columns say which
    // controls can be used.
    void whatTheBacklightPanelShows_data()
    {
        QTest::addColumn<QJsonObject>("setting");
        QTest::addColumn<int>("selectedSwatch");
        QTest::addColumn<bool>("swatchesOn");
        QTest::addColumn<bool>("autoOn");
        QTest::addColumn<bool>("brightnessOn");
        QTest::addColumn<bool>("legend");
        QTest::addColumn<bool>("factoryNote");
        QTest::addColumn<QString>("level");
        // With nothing stored, a colour or the auto mode can be chosen but the brightness cannot
        // be moved, and the factory note takes the place of the footer.
        QTest::newRow("never configured") << QJsonObject{{"configured", false}} << -1 << true
                                          << true << true << false << true << "not set";
        QTest::newRow("a preset") << lightSetting() << 2 << true << true << true << false << false
                                  << "40 %";
        // All three channels together make the setting a custom colour, although the preset AMBER
        // is still in it. The blue of 300 is beyond a channel's range and is expected back as 255.
        QTest::newRow("a custom colour")
            << lightSetting({{"red", 10}, {"green", 20}, {"blue", 300}}) << 4 << true << true
            << true << false << false << "40 %";
        // The auto mode locks the swatches but not the slider, and its own switch stays usable so
        // that the mode can be left again.
        QTest::newRow("auto mode") << lightSetting({{"auto", true}}) << 2 << false << true << true
                                   << true << false << "40 %";
        // Switched off, the controls are locked but still show what is stored: swatch 2 and 40 %.
        QTest::newRow("switched off") << lightSetting({{"enabled", false}}) << 2 << false << false
                                      << false << false << false << "40 %";
        // Unlike a colour channel, the brightness is shown as it was stored, 150, and not cut to
        // the range.
        QTest::newRow("a level beyond the range")
            << lightSetting({{"brightness", 150}}) << 2 << true << true << true << false << false
            << "150 %";
    }
    void whatTheBacklightPanelShows()
    {
        QFETCH(QJsonObject, setting);
        QFETCH(int, selectedSwatch);
        QFETCH(bool, swatchesOn);
        QFETCH(bool, autoOn);
        QFETCH(bool, brightnessOn);
        QFETCH(bool, legend);
        QFETCH(bool, factoryNote);
        QFETCH(QString, level);
        PanelSession open;
        // Queued before the panel is constructed, so that its load finds this reply. A read
        // carries the setting under "data", while the replies to the writes below carry it at the
        // top level.
        open.service.server().enqueue("GET", "/api/v1/noda/n-77/rgb",
                                      CannedReply::json(200, QJsonObject{{"data", setting}}));
        BacklightPanel panel(*open.scope, kPanelDevice, &open.window);
        panel.resize(800, 700);
        panel.show();
        // enabledRow() is null until the setting has been loaded, which makes it the sign that the
        // controls can be inspected.
        QVERIFY(awaitUntil([&] { return panel.enabledRow() != nullptr; }));
        const QList<ColourSwatch*> swatches = panel.swatches();
        QCOMPARE(swatches.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(swatches[i]->isSelected(), i == selectedSwatch);
            QCOMPARE(swatches[i]->isTappable(), swatchesOn);
        }
        // The custom swatch shows a check mark when it is the chosen one and the pipette
        // otherwise.
        QCOMPARE(swatches.last()->iconName(),
                 QString(selectedSwatch == 4 ? "checkCircle" : "pipette"));
        QCOMPARE(panel.customLine()->isVisible(), selectedSwatch == 4);
        // colour() is dereferenced for a custom colour alone. The expected value is the stored 10,
        // 20, 300 with the last channel brought down to 255.
        if (selectedSwatch == 4)
            QCOMPARE(*swatches.last()->colour(), QColor(10, 20, 255));
        QCOMPARE(panel.autoRow()->isChangeable(), autoOn);
        QCOMPARE(panel.brightnessCard()->slider()->isEnabled(), brightnessOn);
        QCOMPARE(panel.brightnessCard()->valueText(), level);
        QCOMPARE(panel.legend()->isVisible(), legend);
        QCOMPARE(panel.autoNote()->isVisible(), legend);
        QCOMPARE(panel.factoryNote()->isVisible(), factoryNote);
        QCOMPARE(panel.footer()->isVisible(), !factoryNote);
        // The prefix is enough here; the rest of the line depends on who changed the setting and
        // when.
        if (!factoryNote)
            QVERIFY(panel.footer()->text().startsWith("Changed "));
    }

    // During a write the switches and swatches wait and the slider too; in the cooldown after
    // it only the slider moves.
    void theBacklightPanelDuringAWrite()
    {
        PanelSession open;
        open.service.server().enqueue(
            "GET", "/api/v1/noda/n-77/rgb",
            CannedReply::json(200, QJsonObject{{"data", lightSetting()}}));
        // The answer confirms the switch as off, and its delay leaves time to see the controls
        // locked during the write.
        open.service.server().enqueue(
            "POST", "/api/v1/noda/n-77/rgb",
            CannedReply::json(200, lightSetting({{"enabled", false}})).delayed(150));
        BacklightPanel panel(*open.scope, kPanelDevice, &open.window);
        panel.resize(800, 700);
        panel.show();
        QVERIFY(awaitUntil([&] { return panel.enabledRow() != nullptr; }));
        panel.enabledRow()->toggle()->toggle();
        QVERIFY(panel.progressLine()->isVisible());
        QVERIFY(!panel.enabledRow()->isChangeable());
        QVERIFY(!panel.swatches().first()->isTappable());
        QVERIFY(!panel.brightnessCard()->slider()->isEnabled());
        QVERIFY(awaitUntil([&] { return !panel.progressLine()->isVisible(); }));
        // The progress line is gone but the switch still cannot be changed: the cooldown begins
        // where the write ends.
        QVERIFY(!panel.enabledRow()->isChangeable());
        QVERIFY(!panel.enabledRow()->toggle()->isChecked());
        // The cooldown is measured on the fake time source, so 3000 ms pass here without any real
        // waiting.
        open.time->advanceMs(3000);
        QVERIFY(panel.enabledRow()->isChangeable());
    }

    // The custom swatch opens the picker at the stored colour; the same colour back is said, not
    // sent, another one is sent as its three channels.
    void theCustomSwatchOpensThePicker()
    {
        PanelSession open;
        open.service.server().enqueue(
            "GET", "/api/v1/noda/n-77/rgb",
            CannedReply::json(
                200,
                QJsonObject{{"data", lightSetting({{"red", 10}, {"green", 20}, {"blue", 30}})}}));
        // One write reply for two presses of Apply: the first press brings back the stored colour
        // and must not send anything.
        open.service.server().enqueue("POST", "/api/v1/noda/n-77/rgb",
                                      CannedReply::json(200, lightSetting()));
        BacklightPanel panel(*open.scope, kPanelDevice, &open.window);
        panel.resize(800, 700);
        panel.show();
        QVERIFY(awaitUntil([&] { return panel.enabledRow() != nullptr; }));
        // Looked up anew on each call, because a closed picker is destroyed and the next tap makes
        // another one. A kept pointer would dangle.
        const auto picker = [&open] {
            return dynamic_cast<BacklightColourPicker*>(
                open.window.findChild<QWidget*>("backlightColourPicker"));
        };
        panel.swatches().last()->tap();
        QVERIFY(picker());
        QCOMPARE(picker()->colour(), QColor(10, 20, 30));
        QTest::mouseClick(picker()->applyButton(), Qt::LeftButton);
        // Either sign will do: the message in the backlight state or the toast on the window,
        // whichever can be seen at the moment of the check.
        QVERIFY(awaitUntil([&] {
            return open.scope->read(backlightProvider(kPanelDevice)).message.has_value() ||
                   ToastEntry::toastsOn(&open.window).size() > 0;
        }));
        // Gives a request that should not have been sent the time to arrive before the count is
        // taken.
        QTest::qWait(30);
        // The count covers reads and writes on this path, so 1 is the initial load alone.
        QVERIFY(open.service.requestsTo("noda/n-77/rgb").size() == 1);
        // The first picker has to be gone before the next tap, or the lookup could return the old
        // one.
        QVERIFY(awaitUntil([&] { return !picker(); }));
        panel.swatches().last()->tap();
        QVERIFY(awaitUntil([&] { return picker() != nullptr; }));
        // Channel 0 is red: 10 becomes 40 while 20 and 30 stay, which gives the body expected
        // below.
        picker()->channelSlider(0)->setValue(40);
        QTest::mouseClick(picker()->applyButton(), Qt::LeftButton);
        QVERIFY(awaitUntil([&] { return open.service.requestsTo("noda/n-77/rgb").size() == 2; }));
        // The body is compared as a whole, so a preset or a brightness sent along with the
        // channels would fail.
        QCOMPARE(
            QJsonDocument::fromJson(open.service.requestsTo("noda/n-77/rgb").last().body).object(),
            (QJsonObject{{"red", 40}, {"green", 20}, {"blue", 30}}));
    }

    void aFailedLoadShowsTheRetryView()
    {
        PanelSession open;
        // The replies are used in the order they were queued: the first load gets the 403, the one
        // after the retry gets the setting.
        open.service.server().enqueue("GET", "/api/v1/noda/n-77/rgb",
                                      CannedReply::json(403, QJsonObject{}));
        open.service.server().enqueue(
            "GET", "/api/v1/noda/n-77/rgb",
            CannedReply::json(200, QJsonObject{{"data", lightSetting()}}));
        BacklightPanel panel(*open.scope, kPanelDevice, &open.window);
        panel.show();
        // Found by name: the view has no meta-object of its own to be told apart by.
        const auto retryView = [&panel] {
            return dynamic_cast<DeviceSettingsRetryView*>(
                panel.findChild<QWidget*>("deviceSettingsRetryView"));
        };
        QVERIFY(awaitUntil([&] { return retryView() != nullptr; }));
        auto* retry = retryView();
        QCOMPARE(retry->message(), QString("Failed to load the backlight setting"));
        QTest::mouseClick(retry->retryButton(), Qt::LeftButton);
        QVERIFY(awaitUntil([&] { return panel.enabledRow() != nullptr; }));
    }

    // The expected colours take full saturation and the given hue, and keep the value (the largest
    // channel) of the start colour, except for black.
    void colourMixing_data()
    {
        QTest::addColumn<QColor>("start");
        QTest::addColumn<double>("hue");
        QTest::addColumn<QColor>("mixed");
        // White has value 255 and no saturation; with the saturation raised to full, hue 180 gives
        // (0, 255, 255).
        QTest::newRow("white to the middle gives cyan")
            << QColor(Qt::white) << 180.0 << QColor(0, 255, 255);
        // The largest channel is 128, so red comes out as 128 and not as 255.
        QTest::newRow("a dark blue keeps its value")
            << QColor(0, 0, 128) << 0.0 << QColor(128, 0, 0);
        // Black has value 0 and would stay black at any hue, so it is taken at full value instead.
        QTest::newRow("black at full strength") << QColor(Qt::black) << 120.0 << QColor(0, 255, 0);
        QTest::newRow("grey at full strength")
            << QColor(128, 128, 128) << 240.0 << QColor(0, 0, 128);
    }
    void colourMixing()
    {
        QFETCH(QColor, start);
        QFETCH(double, hue);
        QFETCH(QColor, mixed);
        QCOMPARE(colourAtHue(start, hue), mixed);
    }

    // On a bar 300 wide the hue is x / 300 × 360, so 150 gives 180. The right end stops at 359.99,
    // because 360 is the same hue as 0, and positions outside the bar count as its nearer end.
    void huesOfTheBar_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("hue");
        QTest::newRow("the left end") << 0.0 << 0.0;
        QTest::newRow("the middle") << 150.0 << 180.0;
        QTest::newRow("the right end") << 300.0 << 359.99;
        QTest::newRow("beyond the right") << 900.0 << 359.99;
        QTest::newRow("beyond the left") << -40.0 << 0.0;
    }
    void huesOfTheBar()
    {
        QFETCH(double, x);
        QFETCH(double, hue);
        QCOMPARE(hueAtPosition(x, 300), hue);
    }

    void thePicker()
    {
        QWidget host;
        host.resize(1000, 700);
        host.show();
        // ask() returns a future at once and leaves the picker open as a child of the host, where
        // it is found by its object name.
        auto answer = BacklightColourPicker::ask(&host, Qt::white);
        auto* picker =
            dynamic_cast<BacklightColourPicker*>(host.findChild<QWidget*>("backlightColourPicker"));
        QVERIFY(picker);
        QCOMPARE(picker->channelsLine(), QString("R 255 · G 255 · B 255"));
        // White has no hue of its own, so the slider starts at 0.
        QCOMPARE(picker->hueSlider()->hue(), 0.0);
        // A click on the middle of the bar means hue 180, which turns white into cyan and takes
        // red to 0.
        QTest::mouseClick(picker->hueSlider(), Qt::LeftButton, {},
                          QPoint(picker->hueSlider()->width() / 2, 16));
        QCOMPARE(picker->channelsLine(), QString("R 0 · G 255 · B 255"));
        // A channel keeps the other two.
        picker->channelSlider(0)->setValue(77);
        QCOMPARE(picker->colour(), QColor(77, 255, 255));
        QTest::mouseClick(picker->applyButton(), Qt::LeftButton);
        QVERIFY(await(answer));
        QCOMPARE(answer.result(), std::optional<QColor>(QColor(77, 255, 255)));
    }

    // Both ways out have to finish the future too, or a caller waiting for the answer would hang.
    void thePickerClosedOtherwiseAnswersNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void thePickerClosedOtherwiseAnswersNothing()
    {
        QFETCH(bool, escape);
        QWidget host;
        host.resize(1000, 700);
        host.show();
        auto answer = BacklightColourPicker::ask(&host, QColor(1, 2, 3));
        auto* picker =
            dynamic_cast<BacklightColourPicker*>(host.findChild<QWidget*>("backlightColourPicker"));
        QVERIFY(picker);
        if (escape)
            QTest::keyClick(picker, Qt::Key_Escape);
        else
            QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        QVERIFY(await(answer));
        // An empty optional stands for "no colour chosen", which keeps it apart from a chosen one;
        // the start colour is not handed back either.
        QCOMPARE(answer.result(), std::optional<QColor>());
    }

    void theGuide()
    {
        UserGuidePage page;
        page.resize(700, 600);
        page.show();
        const QList<UserGuideSectionCard*> sections = page.sections();
        // Listed in the order of the sections, so the index ties each icon to its card.
        const QStringList icons{"codeScan", "shield",  "widget", "radar2",          "bellBing",
                                "danger",   "history", "power",  "smartphoneUpdate"};
        QCOMPARE(sections.size(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(sections[i]->iconName(), icons[i]);
            QVERIFY(!sections[i]->isExpanded());
            QVERIFY(!sections[i]->itemList()->isVisible());
        }
        QCOMPARE(sections[5]->items().first(), QString("Device screen → the “Alarm” button."));
        QCOMPARE(sections[1]->items().first(),
                 QString("“Arm” puts the whole site under protection."));
        // Sections open independently of each other: opening 1 leaves 5 open, and closing 5 later
        // leaves 1 as it is.
        QTest::mouseClick(sections[5]->header(), Qt::LeftButton);
        QTest::mouseClick(sections[1]->header(), Qt::LeftButton);
        QVERIFY(sections[5]->itemList()->isVisible());
        QVERIFY(sections[1]->itemList()->isVisible());
        QVERIFY(!sections[0]->isExpanded());
        QTest::mouseClick(sections[5]->header(), Qt::LeftButton);
        QVERIFY(!sections[5]->isExpanded());
        QVERIFY(sections[1]->isExpanded());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included below
// it, or its meta-object would be missing when linking.
ZT_WIDGET_TEST_MAIN(DeviceTimeAndLightPanelsTest)
#include "DeviceTimeAndLightPanelsTest.moc"
