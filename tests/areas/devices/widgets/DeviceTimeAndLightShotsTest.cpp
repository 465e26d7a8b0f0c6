/*
 * Takes one picture per data row of a settings panel, the colour picker or the guide, each brought
 * into a named state. The row's name selects the branch that feeds the service double, creates the
 * widget and, for the saving states, starts a write whose reply is held back. The picture is taken
 * after a short wait at the end, common to the branches. Language, size and clock are fixed before
 * a widget is made.
 */
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/widgets/settings/BacklightColourPicker.h"
#include "areas/devices/widgets/settings/BacklightPanel.h"
#include "areas/devices/widgets/settings/BacklightSwitchRow.h"
#include "areas/devices/widgets/settings/TimeZonePanel.h"
#include "areas/devices/widgets/settings/TimeZoneRow.h"
#include "areas/devices/widgets/settings/TimeZoneSaveBar.h"
#include "areas/devices/widgets/settings/UserGuidePage.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/Screenshots.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace time_light_shots {

// A configured setting with a preset; the fields in "extra" replace the defaults of the same name,
// as in shotSetting({{"auto", true}}).
QJsonObject shotSetting(QJsonObject extra = {})
{
    QJsonObject setting{{"configured", true},
                        {"enabled", true},
                        {"auto", false},
                        {"preset", "WARM_WHITE"},
                        {"brightness", 60},
                        {"updatedAt", "2026-11-30T08:15:00Z"},
                        {"updatedBy", "Айгерим Сапарова"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        setting.insert(it.key(), it.value());
    return setting;
}

} // namespace time_light_shots

using namespace time_light_shots;

// The time zone and backlight panels, the colour picker and the guide as the settings dialog's
// pane shows them, in each language at 1280 × 800 and at the smallest window.
class DeviceTimeAndLightShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shots_data()
    {
        // These names are taken apart by prefix in shots(), so a new one has to begin with
        // "timezone" or "backlight", or get a branch of its own; otherwise it ends up as the
        // guide.
        addShotRowsNamed({"timezone-reported", "timezone-not-reported", "timezone-armed",
                          "timezone-saving", "backlight-never", "backlight-preset",
                          "backlight-custom", "backlight-auto", "backlight-off", "backlight-saving",
                          "colour-picker", "guide-open"});
    }
    void shots()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        // Set before the widgets are created, so that they are built with the texts of this row's
        // language.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        ServiceDouble service;
        // A fixed moment, so the clock in the picture reads the same on each run.
        auto time = std::make_shared<FakeTime>(
            QDateTime(QDate(2026, 12, 19), QTime(9, 41, 7), QTimeZone::utc()));
        auto scope = service.start({timeSourceProvider.overrideWithValue(time)});
        // Declared after the scope and therefore destroyed before it, together with the panels
        // that refer to the scope.
        QWidget window;
        paintAsPage(window);
        window.resize(size);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        const QString device = "n-20";
        const auto report = [&](const QJsonObject& state) {
            QJsonObject payload = state;
            payload.insert("deviceId", device);
            scope->notifier(deviceLiveStatesProvider)
                .onDeviceStatusReport(DeviceStatusReport::read(
                    QJsonObject{{"type", "NODA_DEVICE_STATE"}, {"payload", payload}}));
        };
        if (what.startsWith("timezone")) {
            // Without a report the panel falls back to its factory offset; the other time zone
            // pictures have +6 as the current one.
            if (what != "timezone-not-reported")
                report({{"tz", 6}});
            auto* panel = new TimeZonePanel(*scope, device, what == "timezone-armed", &window);
            column->addWidget(panel);
            window.show();
            // Picks an offset other than the reported 6, so the picture shows a selected row apart
            // from the current one, and the saving case has a change to send.
            panel->row(3)->press();
            if (what == "timezone-saving") {
                // Held for 3000 ms, far beyond the 60 ms wait below, so the picture catches the
                // save while it runs.
                service.server().enqueue("POST", "/api/v1/noda/n-20/timezone",
                                         CannedReply::json(200, QJsonObject{}).delayed(3000));
                panel->saveBar()->press();
            }
        } else if (what.startsWith("backlight")) {
            // "backlight-preset" and "backlight-saving" have no branch here and use this setting
            // unchanged.
            QJsonObject setting = shotSetting();
            if (what == "backlight-never")
                setting = QJsonObject{{"configured", false}};
            else if (what == "backlight-custom")
                setting = shotSetting({{"red", 40}, {"green", 120}, {"blue", 255}});
            else if (what == "backlight-auto")
                setting = shotSetting({{"auto", true}});
            else if (what == "backlight-off")
                setting = shotSetting({{"enabled", false}});
            service.server().enqueue("GET", "/api/v1/noda/n-20/rgb",
                                     CannedReply::json(200, QJsonObject{{"data", setting}}));
            auto* panel = new BacklightPanel(*scope, device, &window);
            column->addWidget(panel);
            window.show();
            // The rows exist only once the setting has been loaded; before that there is no switch
            // to toggle and no finished panel to picture.
            QVERIFY(awaitUntil([&] { return panel->enabledRow() != nullptr; }));
            if (what == "backlight-saving") {
                service.server().enqueue("POST", "/api/v1/noda/n-20/rgb",
                                         CannedReply::json(200, setting).delayed(3000));
                panel->autoRow()->toggle()->toggle();
            }
        } else if (what == "colour-picker") {
            window.show();
            // The answer is not needed: the picker stays open in the window, and nobody presses
            // its buttons.
            BacklightColourPicker::ask(&window, QColor(40, 120, 255));
        } else {
            auto* page = new UserGuidePage(&window);
            column->addWidget(page);
            window.show();
            page->sections()[1]->toggle();
            page->sections()[5]->toggle();
        }
        // Lets the event loop run, so that pending layout and painting are done before the window
        // is saved.
        QTest::qWait(60);
        QVERIFY(saveShot(window, QStringLiteral("device-%1-%2-%3").arg(what, variant, lang)));
        // Puts back the English texts, so the language of this row does not carry over.
        setCurrentTexts(AppTextsEn);
    }
};

ZT_WIDGET_TEST_MAIN(DeviceTimeAndLightShotsTest)
#include "DeviceTimeAndLightShotsTest.moc"
