/*
 * Checks how a backlight setting is parsed, how a change becomes a request body, and how the
 * notifier loads, saves and paces its writes. The parsing and body tests call the code directly;
 * most of the others build a Loaded panel, act on its notifier, then compare its state with the
 * bodies the double received. Two kinds of time run side by side: answers are waited for with
 * awaitUntil, while the pause after a slider move and the cooldown pass only when a test advances
 * the fake clock. A canned reply has to be queued before the action that asks for it.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/BacklightNotifier.h"
#include "areas/devices/settings/BacklightSettings.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace backlight_test {

// An absent value becomes an invalid QVariant, so a data column can tell "absent" from a real 0 or
// false. Enums travel as int, so the expected and the read value are compared as plain numbers.
template <class T> QVariant asVariant(const std::optional<T>& value)
{
    if (!value)
        return QVariant();
    if constexpr (std::is_enum_v<T>)
        return QVariant(int(*value));
    else
        return QVariant(*value);
}

const QString kLightDevice = QStringLiteral("n-40");
const QString kLightPath = QStringLiteral("/api/v1/noda/n-40/rgb");

// Inserting under an existing key replaces its value, so stored({{"brightness", 35}}) holds one
// brightness, 35, and keeps the rest. The defaults have no red, green or blue; a test that needs a
// custom colour must add all three.
QJsonObject stored(QJsonObject extra = {})
{
    QJsonObject setting{{"configured", true},
                        {"enabled", true},
                        {"auto", false},
                        {"preset", "AMBER"},
                        {"brightness", 40}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        setting.insert(it.key(), it.value());
    return setting;
}

// The double, the fake clock for the two timers, and the notifier loaded with the setting.
struct Loaded
{
    // Returns once loading is over, so a test can use the settings and the slider level straight
    // away.
    explicit Loaded(const QJsonObject& setting = stored())
        : time(std::make_shared<FakeTime>()),
          scope(service.start({timeSourceProvider.overrideWithValue(time)}))
    {
        // Queued before the read below, because that first read starts the load that takes this
        // reply.
        service.server().enqueue("GET", kLightPath,
                                 CannedReply::json(200, QJsonObject{{"data", setting}}));
        scope->read(backlightProvider(kLightDevice));
        awaitUntil([this] { return !state().loading; });
    }

    const BacklightState& state() const { return scope->read(backlightProvider(kLightDevice)); }
    BacklightNotifier& notifier() const { return scope->notifier(backlightProvider(kLightDevice)); }
    // Bodies of the POSTs in the order received. The load's GET goes to the same path and is left
    // out, so an empty list means that nothing was written.
    QList<QJsonObject> writes() const
    {
        QList<QJsonObject> bodies;
        for (const dev::ReceivedRequest& request : service.requestsTo("noda/n-40/rgb")) {
            if (request.method == "POST")
                bodies.append(QJsonDocument::fromJson(request.body).object());
        }
        return bodies;
    }
    // Answers the next write with the setting, then waits for it and for its cooldown.
    void answerNext(const CannedReply& reply)
    {
        // Only queues the reply; the test starts the write itself and then waits with settled().
        service.server().enqueue("POST", kLightPath, reply);
    }
    // Also true at once when no write has begun, so a level still waiting for its pause counts as
    // settled. Advance the clock past the pause first. The cooldown is not waited for: it starts
    // with the answer and needs the fake clock.
    bool settled()
    {
        return awaitUntil([this] { return !state().saving; });
    }

    // The order of these members matters: scope is built from service and time, so it comes last,
    // and being destroyed in reverse order it goes before both.
    ServiceDouble service;
    std::shared_ptr<FakeTime> time;
    std::unique_ptr<ProviderScope> scope;
};

} // namespace backlight_test

using namespace backlight_test;

// The stored backlight and its reading, the load, one change per write with the cooldown after
// it, the preset and custom colour rules and the brightness that waits for the last move.
class BacklightTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The message checks compare whole English sentences, so they
    // depend on these texts being set.
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    void theSettingIsRead_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<QVariant>("preset");
        QTest::addColumn<QVariant>("red");
        QTest::addColumn<QVariant>("brightness");
        QTest::addColumn<bool>("hasUpdatedAt");
        // These helpers fix the type of the optional, which a bare std::nullopt could not tell
        // asVariant. Called with no argument they give the "absent" value of a column.
        const auto P = [](std::optional<NodaRgbPreset> preset = std::nullopt) {
            return asVariant(preset);
        };
        const auto I = [](std::optional<int> value = std::nullopt) { return asVariant(value); };
        const auto B = [](std::optional<bool> value = std::nullopt) { return asVariant(value); };
        QTest::newRow("never configured") << R"({})" << false << B() << P() << I() << I() << false;
        QTest::newRow("all of it")
            << R"({"configured": true, "enabled": false, "preset": "WARM_WHITE", "red": 10,
                   "green": 20, "blue": 30, "brightness": 55,
                   "updatedAt": "2026-05-01T10:00:00Z", "updatedBy": "Ivanov"})"
            << true << B(false) << P(NodaRgbPreset::warmWhite) << I(10) << I(55) << true;
        QTest::newRow("nulls are absent")
            << R"({"configured": null, "enabled": null, "preset": null, "updatedBy": null})"
            << false << B() << P() << I() << I() << false;
        // Cut, not rounded: 55.9 gives 55, where rounding would give 56.
        QTest::newRow("a number's fraction is cut")
            << R"({"brightness": 55.9})" << false << B() << P() << I() << I(55) << false;
        QTest::newRow("a whole number in a text") << R"({"brightness": "55", "red": "7"})" << false
                                                  << B() << P() << I(7) << I(55) << false;
        // Numbers are read leniently: a word or a list counts as absent and the read goes on,
        // unlike the flags in aValueOfTheWrongKindFailsTheRead.
        QTest::newRow("a word is absent")
            << R"({"brightness": "abc", "red": [1]})" << false << B() << P() << I() << I() << false;
        // Reading does not clamp, so 150 stays 150. The limit of 0 to 100 is applied when the
        // slider moves, see theLevelIsKeptWithinARange.
        QTest::newRow("beyond the range as it stands")
            << R"({"brightness": 150, "red": 300})" << false << B() << P() << I(300) << I(150)
            << false;
        QTest::newRow("below the range")
            << R"({"brightness": -5})" << false << B() << P() << I() << I(-5) << false;
        QTest::newRow("a preset in lower case is none")
            << R"({"preset": "green"})" << false << B() << P() << I() << I() << false;
        QTest::newRow("an unknown preset is none")
            << R"({"preset": "PINK"})" << false << B() << P() << I() << I() << false;
        QTest::newRow("a malformed time is absent")
            << R"({"updatedAt": "yesterday"})" << false << B() << P() << I() << I() << false;
        QTest::newRow("a time that is no text is absent")
            << R"({"updatedAt": 1700000000})" << false << B() << P() << I() << I() << false;
    }
    void theSettingIsRead()
    {
        QFETCH(QString, json);
        QFETCH(bool, configured);
        QFETCH(QVariant, enabled);
        QFETCH(QVariant, preset);
        QFETCH(QVariant, red);
        QFETCH(QVariant, brightness);
        QFETCH(bool, hasUpdatedAt);
        const BacklightSettings settings =
            readBacklightSettings(jsonValue(json.toUtf8()).toObject());
        QCOMPARE(settings.configured, configured);
        QCOMPARE(asVariant(settings.enabled), enabled);
        QCOMPARE(asVariant(settings.preset), preset);
        QCOMPARE(asVariant(settings.red), red);
        QCOMPARE(asVariant(settings.brightness), brightness);
        QCOMPARE(settings.updatedAt.has_value(), hasUpdatedAt);
    }

    // For these keys null means absent, but another JSON kind ends the whole read with an
    // exception. For the preset the line runs between an unknown text, which is read as none, and
    // a number, which throws.
    void aValueOfTheWrongKindFailsTheRead_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("enabled as a text") << R"({"enabled": "true"})"
                                           << "enabled";
        QTest::newRow("auto as a number") << R"({"auto": 1})"
                                          << "auto";
        QTest::newRow("configured as a text") << R"({"configured": "yes"})"
                                              << "configured";
        QTest::newRow("preset as a number") << R"({"preset": 2})"
                                            << "preset";
        QTest::newRow("updatedBy as an object") << R"({"updatedBy": {}})"
                                                << "updatedBy";
    }
    void aValueOfTheWrongKindFailsTheRead()
    {
        QFETCH(QString, json);
        QFETCH(QString, key);
        try {
            readBacklightSettings(jsonValue(json.toUtf8()).toObject());
            // Reached only if the read did not throw.
            QFAIL("read");
        } catch (const JsonShapeFailure& failure) {
            QCOMPARE(failure.key(), key);
        }
    }

    // A change holds optionals, and only those that are set enter the body, so a write cannot
    // overwrite fields the user did not touch.
    void aWriteCarriesOnlyItsChange_data()
    {
        QTest::addColumn<BacklightChange>("change");
        QTest::addColumn<QString>("body");
        QTest::newRow("switched off")
            << BacklightChange{.enabled = false} << R"({"enabled":false})";
        QTest::newRow("auto") << BacklightChange{.autoMode = true} << R"({"auto":true})";
        QTest::newRow("a preset by its wire name")
            << BacklightChange{.preset = NodaRgbPreset::warmWhite} << R"({"preset":"WARM_WHITE"})";
        QTest::newRow("a colour") << BacklightChange{.red = 1, .green = 2, .blue = 3}
                                  << R"({"red":1,"green":2,"blue":3})";
        // 0 is a real level and must be sent. Whether a field goes into the body depends on its
        // being set, not on its being non-zero; the same holds for enabled = false above.
        QTest::newRow("a level") << BacklightChange{.brightness = 0} << R"({"brightness":0})";
    }
    void aWriteCarriesOnlyItsChange()
    {
        QFETCH(BacklightChange, change);
        QFETCH(QString, body);
        // Compared as objects, so the order of keys in the expected text does not matter.
        QCOMPARE(change.body(), jsonValue(body.toUtf8()).toObject());
    }

    // The setting is accepted inside "data" or bare. Whatever goes wrong, be it a status, a shape
    // or the connection, ends in the same load error.
    void theLoad_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("fails");
        QTest::newRow("inside data")
            << CannedReply::json(200, QJsonObject{{"data", stored()}}) << false;
        QTest::newRow("bare") << CannedReply::json(200, stored()) << false;
        QTest::newRow("403") << CannedReply::json(403, QJsonObject{}) << true;
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{}) << true;
        QTest::newRow("a list") << CannedReply::json(200, QJsonArray{stored()}) << true;
        // The text "true" makes readBacklightSettings throw; the notifier has to turn that into a
        // load error instead of letting it escape.
        QTest::newRow("a flag of the wrong kind")
            << CannedReply::json(200, stored({{"enabled", "true"}})) << true;
        QTest::newRow("a dropped connection") << CannedReply::drop() << true;
    }
    void theLoad()
    {
        QFETCH(CannedReply, reply);
        QFETCH(bool, fails);
        // Built by hand instead of with Loaded, so that the state can be seen while it is still
        // loading and each row can bring its own reply, including failing ones.
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", kLightPath, reply);
        QVERIFY(scope->read(backlightProvider(kLightDevice)).loading);
        QVERIFY(awaitUntil([&] { return !scope->read(backlightProvider(kLightDevice)).loading; }));
        const BacklightState& state = scope->read(backlightProvider(kLightDevice));
        if (fails) {
            QCOMPARE(state.loadError,
                     std::optional<QString>("Failed to load the backlight setting"));
            QVERIFY(!state.settings);
            return;
        }
        QVERIFY(!state.loadError);
        QCOMPARE(state.settings->preset, std::optional(NodaRgbPreset::amber));
        // The slider level is a field of its own beside the settings, and the load fills it from
        // the stored 40.
        QCOMPARE(state.brightness, std::optional<int>(40));
    }

    void aRefusedOrFailedWrite_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("400") << CannedReply::json(400, QJsonObject{})
                             << "Failed to save the setting, please retry";
        QTest::newRow("422 like 400")
            << CannedReply::json(422, QJsonObject{}) << "Failed to save the setting, please retry";
        QTest::newRow("401") << CannedReply::json(401, QJsonObject{})
                             << "Authorisation error on the device";
        QTest::newRow("403") << CannedReply::json(403, QJsonObject{})
                             << "Authorisation error on the device";
        QTest::newRow("404") << CannedReply::json(404, QJsonObject{}) << "Device not found";
        QTest::newRow("408") << CannedReply::json(408, QJsonObject{})
                             << "Device unavailable — try again later";
        QTest::newRow("409") << CannedReply::json(409, QJsonObject{})
                             << "Disarm the device to change the backlight";
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{})
                             << "Failed to change the backlight";
        // A 200 is not enough: an answer that cannot be read as a setting is treated as a failed
        // write, with the same message as a 500.
        QTest::newRow("a body that is no map")
            << CannedReply::json(200, QJsonArray{}) << "Failed to change the backlight";
        QTest::newRow("a dropped connection")
            << CannedReply::drop() << "No connection to the server";
    }
    void aRefusedOrFailedWrite()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, message);
        Loaded panel;
        // A copy, taken before the write, to prove later that a failed write leaves the stored
        // setting as it was.
        const BacklightSettings before = *panel.state().settings;
        // The client sends a write again again when the connection drops before an answer.
        for (int i = 0; i < 4; ++i)
            panel.answerNext(reply);
        panel.notifier().setBrightness(90);
        // 500 ms is the pause after the last move. The write starts within this call, which is why
        // saving is already true on the next line.
        panel.time->advanceMs(500);
        QVERIFY(panel.state().saving);
        QVERIFY(panel.settled());
        const BacklightState& state = panel.state();
        QCOMPARE(state.message, std::optional<QString>(message));
        QCOMPARE(*state.settings, before);
        // The slider goes back to what the device has.
        QCOMPARE(state.brightness, std::optional<int>(40));
        QVERIFY(state.coolingDown);
        // The cooldown follows a failed write too. It lasts 3000 ms from the answer, and the clock
        // has not moved since, so 2999 is still inside and one more millisecond ends it.
        panel.time->advanceMs(2999);
        QVERIFY(panel.state().coolingDown);
        panel.time->advanceMs(1);
        QVERIFY(!panel.state().coolingDown);
    }

    void aWriteStoresTheAnswerAndCoolsDown()
    {
        Loaded panel;
        // The answer differs from the change on purpose: only enabled is sent, yet the slider must
        // show 35, which proves that the state comes from the answer and not from what was sent.
        panel.answerNext(CannedReply::json(200, stored({{"enabled", false}, {"brightness", 35}})));
        panel.notifier().saveBacklight(BacklightChange{.enabled = false});
        QVERIFY(panel.settled());
        QCOMPARE(panel.state().message, std::optional<QString>("Backlight updated"));
        QCOMPARE(panel.state().settings->enabled, std::optional<bool>(false));
        QCOMPARE(panel.state().brightness, std::optional<int>(35));
        QVERIFY(panel.state().coolingDown);
        // Dropped during the cooldown, taken after it.
        panel.notifier().saveBacklight(BacklightChange{.enabled = true});
        // The change is dropped, not postponed. Had it been kept, the list at the end would hold
        // {"enabled": true} twice.
        QVERIFY(!panel.state().saving);
        panel.time->advanceMs(3000);
        panel.answerNext(CannedReply::json(200, stored()));
        panel.notifier().saveBacklight(BacklightChange{.enabled = true});
        QVERIFY(panel.settled());
        QCOMPARE(panel.writes(), (QList<QJsonObject>{{{"enabled", false}}, {{"enabled", true}}}));
    }

    // The tap column is a code for the loop below: 0 selects amber, 1 green, 2 the colour 1, 2, 3
    // and 3 the colour 1, 2, 4.
    void presetAndCustomColourRules_data()
    {
        QTest::addColumn<QJsonObject>("setting");
        QTest::addColumn<int>("tap");
        QTest::addColumn<bool>("sent");
        QTest::newRow("the preset shown") << stored() << 0 << false;
        QTest::newRow("another preset") << stored() << 1 << true;
        // The stored preset is still AMBER, but a complete custom colour takes its place on the
        // device, so choosing amber is a real change and is sent.
        QTest::newRow("the stored preset under a custom colour")
            << stored({{"red", 1}, {"green", 2}, {"blue", 3}}) << 0 << true;
        // Without blue the colour is incomplete and does not count, so amber is what the device
        // shows and the tap is refused.
        QTest::newRow("the stored preset with a part of a colour")
            << stored({{"red", 1}, {"green", 2}}) << 0 << false;
        QTest::newRow("the stored colour again")
            << stored({{"red", 1}, {"green", 2}, {"blue", 3}}) << 2 << false;
        QTest::newRow("another colour")
            << stored({{"red", 1}, {"green", 2}, {"blue", 3}}) << 3 << true;
    }
    void presetAndCustomColourRules()
    {
        QFETCH(QJsonObject, setting);
        QFETCH(int, tap);
        QFETCH(bool, sent);
        Loaded panel(setting);
        panel.answerNext(CannedReply::json(200, stored()));
        // A refused tap is made twice with the message cleared in between, so the second pass
        // shows that it is set anew. A tap that is sent leaves after the first pass, since a
        // second one would run into its own write.
        for (int twice = 0; twice < 2; ++twice) {
            if (tap == 0)
                panel.notifier().selectPreset(NodaRgbPreset::amber);
            else if (tap == 1)
                panel.notifier().selectPreset(NodaRgbPreset::green);
            else if (tap == 2)
                panel.notifier().selectCustomColour(1, 2, 3);
            else
                panel.notifier().selectCustomColour(1, 2, 4);
            if (sent)
                break;
            // Said again each time.
            QCOMPARE(panel.state().message,
                     std::optional<QString>("This colour is already set on the device"));
            panel.notifier().clearMessage();
        }
        QVERIFY(panel.settled());
        // When nothing should be sent, settled() returns at once. This short real wait gives a
        // write sent by mistake time to reach the double before the count.
        QTest::qWait(30);
        QCOMPARE(panel.writes().size(), sent ? 1 : 0);
        if (tap == 0 && sent)
            QCOMPARE(panel.writes().first(), (QJsonObject{{"preset", "AMBER"}}));
        // Only blue differs from the stored colour, but all three parts are sent.
        if (tap == 3)
            QCOMPARE(panel.writes().first(), (QJsonObject{{"red", 1}, {"green", 2}, {"blue", 4}}));
    }

    void aDragSendsTheLastLevelOnce()
    {
        Loaded panel;
        panel.answerNext(CannedReply::json(200, stored({{"brightness", 70}})));
        // Each move starts the 500 ms pause again. The moves come at 0, 200, 400 and 600 ms, so at
        // 800 ms the last is only 200 ms old and nothing has gone; the 300 ms below complete its
        // pause.
        for (int level : {45, 50, 60, 70}) {
            panel.notifier().setBrightness(level);
            panel.time->advanceMs(200);
        }
        QCOMPARE(panel.state().brightness, std::optional<int>(70));
        QVERIFY(panel.writes().isEmpty());
        panel.time->advanceMs(300);
        QVERIFY(panel.settled());
        QCOMPARE(panel.writes(), (QList<QJsonObject>{{{"brightness", 70}}}));
    }

    // The limit shows in the state as soon as the slider moves, before any write, so the clock is
    // not advanced here.
    void theLevelIsKeptWithinARange_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("kept");
        QTest::newRow("150") << 150 << 100;
        QTest::newRow("-5") << -5 << 0;
        QTest::newRow("55") << 55 << 55;
    }
    void theLevelIsKeptWithinARange()
    {
        QFETCH(int, moved);
        QFETCH(int, kept);
        Loaded panel;
        panel.notifier().setBrightness(moved);
        QCOMPARE(panel.state().brightness, std::optional<int>(kept));
    }

    // Moves during a write and its cooldown wait; only the latest goes, once both are over.
    void aLevelWaitsOutAWriteAndItsCooldown()
    {
        Loaded panel;
        // The delay keeps this write open while the clock moves 600 ms below, so the pause of
        // level 20 runs out during the write and the level has to be held back.
        panel.answerNext(CannedReply::json(200, stored({{"auto", true}})).delayed(100));
        panel.notifier().saveBacklight(BacklightChange{.autoMode = true});
        panel.notifier().setBrightness(20);
        panel.time->advanceMs(600);
        QVERIFY(panel.settled());
        // The answer put the slider at the stored level; the user moves it again in the
        // cooldown, twice.
        panel.notifier().setBrightness(25);
        panel.time->advanceMs(1000);
        panel.notifier().setBrightness(30);
        panel.time->advanceMs(1000);
        // 2000 ms into the cooldown. The pauses of 25 and 30 have both run out by now, yet the
        // auto change is still the only write.
        QCOMPARE(panel.writes().size(), 1);
        panel.answerNext(CannedReply::json(200, stored({{"brightness", 30}})));
        // Brings the cooldown to its 3000 ms; after the 500 ms that follow, the level must have
        // gone. Only 30 is sent, as 20 and 25 were overtaken.
        panel.time->advanceMs(1000);
        panel.time->advanceMs(500);
        QVERIFY(panel.settled());
        QCOMPARE(panel.writes(), (QList<QJsonObject>{{{"auto", true}}, {{"brightness", 30}}}));
    }

    void aTapCancelsAPendingLevel()
    {
        Loaded panel;
        // The answer carries brightness 40, so the slider drops from the unsent 80 back to the
        // stored level.
        panel.answerNext(CannedReply::json(200, stored({{"preset", "GREEN"}})));
        panel.notifier().setBrightness(80);
        panel.time->advanceMs(200);
        panel.notifier().selectPreset(NodaRgbPreset::green);
        QVERIFY(panel.settled());
        QCOMPARE(panel.state().brightness, std::optional<int>(40));
        // Longer than the cooldown and the pause together (3000 + 500), so a level that was merely
        // postponed would have been sent by now.
        panel.time->advanceMs(5000);
        QTest::qWait(30);
        QCOMPARE(panel.writes(), (QList<QJsonObject>{{{"preset", "GREEN"}}}));
    }

    void aPendingLevelGoesWithTheNotifier()
    {
        Loaded panel;
        panel.notifier().setBrightness(80);
        QVERIFY(panel.notifier().brightnessPending());
        // Discards the notifier while level 80 is still waiting; its timer must not fire later and
        // write for a panel that is gone. The check below looks at the double alone, so it does
        // not create the notifier again.
        panel.scope->invalidate(backlightProvider(kLightDevice));
        panel.time->advanceMs(5000);
        QTest::qWait(30);
        QVERIFY(panel.writes().isEmpty());
    }
};

ZT_TEST_MAIN(BacklightTest)
#include "BacklightTest.moc"
