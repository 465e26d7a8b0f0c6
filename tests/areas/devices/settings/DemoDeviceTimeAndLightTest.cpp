/*
 * Runs the time zone and backlight notifiers against the demo device area and checks both ends of
 * a change: the state the console shows and the value the area keeps. A reply queued on the server
 * is used in place of the area's own answer, which is how the refusals are made and why the area's
 * values must then be unchanged. No fake clock is installed, so pauses and cooldowns take real
 * time and the tests wait for a state to appear.
 */
#include "devserver/DemoDeviceTimeAndLight.h"
#include "areas/devices/settings/BacklightNotifier.h"
#include "areas/devices/settings/TimeZoneNotifier.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoLiveState.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceTimeAndLight;

namespace demo_device_settings_test {

// The area belongs to the console's own service, so the reference must not outlive the console.
DemoDeviceTimeAndLight& settingsOf(SignedIn& console)
{
    return console.service.service().area<DemoDeviceTimeAndLight>();
}

SignedInOptions quickDevice()
{
    // With the device delay at 0 the area's answers add nothing to the real time these tests
    // already spend on pauses and cooldowns.
    return {.prepare = [](ServiceDouble& service) {
        service.service().area<DemoDeviceTimeAndLight>().setDeviceDelayMs(0);
    }};
}

// Reads the state anew on each call, as the waiting conditions need. The first call for a device
// also starts its load.
const BacklightState& lightOf(SignedIn& console, const QString& device)
{
    return console.scope->read(backlightProvider(device));
}

} // namespace demo_device_settings_test

using namespace demo_device_settings_test;

// The double's time zone and backlight as the console's notifiers reach them over real
// sockets, signed in as an operator.
class DemoDeviceTimeAndLightTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    // The offset written is kept and reaches the pharmacy's live state, which the next push of
    // the device carries.
    void aTimeZoneWrittenReachesTheLiveState()
    {
        SignedIn console(quickDevice());
        dev::DemoLiveState live(console.service.service().alerts());
        live.withDemoData();
        // The demo data starts at 6, so the 3 checked at the end can only come from the write.
        QCOMPARE(live.device("n-20")->state.value("tz").toInt(), 6);
        // This hook is the link between the two stores: the area keeps the offset and the hook
        // copies it into the live state. It holds live by reference, so no time zone may be
        // written after live is gone.
        settingsOf(console).setTimeZoneWritten([&live](const QString& device, int tz) {
            live.updateDeviceState(device, QJsonObject{{"tz", tz}});
        });
        TimeZoneNotifier& zone = console.scope->notifier(timeZoneProvider("n-20"));
        zone.select(3);
        auto saved = zone.save();
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        QCOMPARE(settingsOf(console).timeZone("n-20"), std::optional<int>(3));
        QCOMPARE(live.device("n-20")->state.value("tz").toInt(), 3);
    }

    // The message comes from the console's own texts, not from the "Armed" or "PIN" in the reply.
    void aRefusedTimeZone_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("409") << CannedReply::envelope({}, 409, "Armed", 409)
                             << "Disarm the device to change the time zone.";
        QTest::newRow("502") << CannedReply::envelope({}, 502, "PIN", 502)
                             << "The device rejected the command: wrong master PIN";
    }
    void aRefusedTimeZone()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, message);
        SignedIn console(quickDevice());
        console.service.server().enqueue("POST", "/api/v1/noda/n-20/timezone", reply);
        TimeZoneNotifier& zone = console.scope->notifier(timeZoneProvider("n-20"));
        zone.select(4);
        auto saved = zone.save();
        QVERIFY(await(saved));
        // A refusal is a normal end of the save: the future finishes with false and the reason is
        // left in the state's message.
        QVERIFY(!saved.result());
        QCOMPARE(console.scope->read(timeZoneProvider("n-20")).message,
                 std::optional<QString>(message));
        QVERIFY(!settingsOf(console).timeZone("n-20"));
    }

    // The pharmacy's warm white, switched, set to a preset, to a custom colour and dimmed; each
    // answer is the stored setting.
    void theBacklightRoundTrip()
    {
        SignedIn console(quickDevice());
        console.scope->read(backlightProvider("n-20"));
        QVERIFY(awaitUntil([&] { return !lightOf(console, "n-20").loading; }));
        BacklightNotifier& light = console.scope->notifier(backlightProvider("n-20"));
        QCOMPARE(lightOf(console, "n-20").settings->preset,
                 std::optional(NodaRgbPreset::warmWhite));
        QVERIFY(lightOf(console, "n-20").settings->configured);
        QVERIFY(lightOf(console, "n-20").settings->updatedAt);

        // Saving has to be waited for first: the cooldown begins only with the answer, so before
        // that coolingDown is still false and the second wait would end at once. The limit of 5000
        // ms leaves room for the 3000 ms cooldown.
        const auto written = [&](const std::function<void()>& change) {
            change();
            awaitUntil([&] { return !lightOf(console, "n-20").saving; });
            // The cooldown is real time here; the next change waits it out.
            return awaitUntil([&] { return !lightOf(console, "n-20").coolingDown; }, 5000);
        };
        QVERIFY(written([&] { light.saveBacklight(BacklightChange{.enabled = false}); }));
        // The default of true makes a missing key fail the check instead of passing as false.
        QCOMPARE(settingsOf(console).backlight("n-20").value("enabled").toBool(true), false);
        QVERIFY(written([&] { light.selectPreset(NodaRgbPreset::green); }));
        QCOMPARE(settingsOf(console).backlight("n-20").value("preset").toString(),
                 QString("GREEN"));
        QVERIFY(written([&] { light.selectCustomColour(12, 34, 56); }));
        QVERIFY(lightOf(console, "n-20").settings->hasCustomColour());
        QCOMPARE(lightOf(console, "n-20").message, std::optional<QString>("Backlight updated"));
        // The second move replaces the first within the pause, so only 35 is sent. The helper
        // above does not suit a slider move, because saving stays false until the pause is over;
        // the wait below watches the area's stored value instead.
        light.setBrightness(30);
        light.setBrightness(35);
        QVERIFY(awaitUntil([&] {
            return settingsOf(console).backlight("n-20").value("brightness").toInt() == 35;
        }));
        int writes = 0;
        for (const dev::ReceivedRequest& request : console.service.requestsTo("noda/n-20/rgb"))
            writes += request.method == "POST" ? 1 : 0;
        // One each for the switch, the preset, the colour and level 35; a separate write for 30
        // would make five.
        QCOMPARE(writes, 4);
    }

    // A refused write keeps the stored setting and puts the slider back.
    void aRefusedBrightnessGoesBack()
    {
        SignedIn console(quickDevice());
        console.scope->read(backlightProvider("n-20"));
        QVERIFY(awaitUntil([&] { return !lightOf(console, "n-20").loading; }));
        console.service.server().enqueue("POST", "/api/v1/noda/n-20/rgb",
                                         CannedReply::envelope({}, 409, "Armed", 409));
        console.scope->notifier(backlightProvider("n-20")).setBrightness(90);
        // Waits for the message and not for the end of saving, which is false during the pause too
        // and would let the checks run before the write.
        QVERIFY(awaitUntil([&] { return lightOf(console, "n-20").message.has_value(); }));
        QCOMPARE(lightOf(console, "n-20").message,
                 std::optional<QString>("Disarm the device to change the backlight"));
        // 60 is the demo device's stored level. The slider returns to it from 90, and the area
        // still holds it because the queued 409 answered in its place.
        QCOMPARE(lightOf(console, "n-20").brightness, std::optional<int>(60));
        QCOMPARE(settingsOf(console).backlight("n-20").value("brightness").toInt(), 60);
    }
};

ZT_TEST_MAIN(DemoDeviceTimeAndLightTest)
#include "DemoDeviceTimeAndLightTest.moc"
