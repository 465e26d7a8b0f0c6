/*
 * Plays the monitoring alarm over a fake sound engine and a clock moved by hand, and checks what
 * sounds, how loud, and when it ends or starts again. A test builds an AlarmRig, whose scope puts
 * the fakes and the in-memory preferences in place of the real providers, then drives the
 * controller and reads the engine's records. An ended voice stays in engine->voices, so its size
 * counts starts, while sounding() holds those still heard. Deadlines are checked twice, one
 * millisecond before and exactly on time, so a test must advance the clock in that order.
 */
#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceKeys.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/MonitoringKeys.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/SoundService.h"
#include "support/FakeSoundEngine.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QRegularExpression>

using namespace zt;
using namespace zt::testing;

namespace {

// What the tests expect both when no sound preference is set and when the chosen sound cannot be
// played.
const QString notificationMp3 = QStringLiteral("assets/sounds/notification.mp3");
// Length handed to play() for a limited alarm; fake milliseconds, so no test really waits 15 s.
const int burstMs = 15000;

// The alarm in a root scope over recorded sound, fake time and preferences in memory.
struct AlarmRig
{
    // Members are set up in the order they are declared, not as listed here: engine and time from
    // their own initialisers, then prefs, then scope. The scope's overrides read the other three,
    // so scope has to stay the last member.
    explicit AlarmRig(PreferenceMap entries = {})
        : prefs(PreferenceStore::inMemory(std::move(entries))),
          scope(std::make_unique<ProviderScope>(
              QList<ProviderOverride>{preferenceStoreProvider.overrideWithValue(prefs),
                                      audioEngineProvider.overrideWithValue(engine),
                                      timeSourceProvider.overrideWithValue(time)}))
    {
    }

    AlarmSoundController& alarm() { return scope->notifier(alarmSoundProvider); }
    double volume() { return scope->read(alarmSoundProvider); }
    // Reads the store itself, not the provider's state, so a test can tell a volume that was
    // written from one merely held in memory.
    std::optional<double> savedVolume() const { return prefs->getDouble(prefkeys::audioVolume); }
    // The engine answers at once unless told to hold its loads.
    bool play(std::optional<int> stopAfterMs = std::nullopt)
    {
        // result() on an open future would block for good, since nobody else moves the fake
        // engine. Tests that set holdLoads therefore call alarm().play() directly.
        const QFuture<bool> answer = alarm().play(stopAfterMs);
        if (!answer.isFinished())
            qFatal("play left its answer open over an engine that answers at once");
        // A start that failed with an exception rethrows it here, out of the helper.
        return answer.result();
    }

    // The same object the scope hands to the code under test, so a flag set here takes effect on
    // the next engine call and the records can be read back.
    std::shared_ptr<FakeSoundEngine> engine = std::make_shared<FakeSoundEngine>();
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<PreferenceStore> prefs;
    // Declared last, hence also destroyed first, while the rig still holds the engine, the clock
    // and the store.
    std::unique_ptr<ProviderScope> scope;
};

PreferenceMap chosenSound(const QString& sound)
{
    return {{prefkeys::sound, sound}};
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once for a row. Rigs are local to a test, so no alarm, timer or
// preference carries over to the next one.
class AlarmSoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aBurstLoopsTheChosenSoundAndEndsOnItsOwn()
    {
        AlarmRig rig;
        QVERIFY(rig.play(burstMs));
        QVERIFY(rig.alarm().isPlaying());
        QCOMPARE(rig.engine->soundingPath(), notificationMp3);
        QCOMPARE(rig.engine->voices.first().looping, true);
        QCOMPARE(rig.engine->voices.first().volume, 1.0);

        // 14,999 ms into the burst it still sounds; the next millisecond makes 15,000 and ends
        // both the voice and the alarm.
        rig.time->advanceMs(burstMs - 1);
        QVERIFY(rig.engine->isSounding());
        rig.time->advanceMs(1);
        QVERIFY(!rig.engine->isSounding());
        QVERIFY(!rig.alarm().isPlaying());
    }

    // An unlimited play takes over a running burst: it removes the end without starting a second
    // voice.
    void anUnlimitedPlayDuringABurstSoundsUntilStopped()
    {
        AlarmRig rig;
        QVERIFY(rig.play(burstMs));
        rig.time->advanceMs(5000);
        QVERIFY(rig.play());
        // The burst had 10 s left. Were its timer still pending, the unlimited alarm would fall
        // silent 15 s after the first play.
        QCOMPARE(rig.time->pendingCount(), 0);

        rig.time->advanceMs(10 * 60 * 1000);
        QVERIFY(rig.engine->isSounding());
        QCOMPARE(rig.engine->voices.size(), 1);

        stopAlarmSound(*rig.scope);
        QVERIFY(!rig.engine->isSounding());
        QVERIFY(!rig.alarm().isPlaying());
    }

    // The reverse order: a limited play must not shorten an alarm that is to sound until stopped.
    void aBurstDuringAnUnlimitedAlarmChangesNothing()
    {
        AlarmRig rig;
        QVERIFY(rig.play());
        // A copy of the engine's record, so a load, start or stop caused by the burst would show
        // as a difference.
        const QStringList before = rig.engine->steps;
        QVERIFY(rig.play(burstMs));
        QCOMPARE(rig.engine->steps, before);
        QCOMPARE(rig.time->pendingCount(), 0);
        rig.time->advanceMs(burstMs * 2);
        QVERIFY(rig.engine->isSounding());
    }

    // The end is counted from the latest burst. A second one at 10 s moves it from 15 s to 25 s,
    // with the same voice sounding on.
    void aSecondBurstMovesTheEndOfTheFirst()
    {
        AlarmRig rig;
        QVERIFY(rig.play(burstMs));
        rig.time->advanceMs(10000);
        QVERIFY(rig.play(burstMs));
        QCOMPARE(rig.engine->voices.size(), 1);
        // Reaches 24,999 ms from the first play, well past the first burst's own end at 15,000 ms.
        rig.time->advanceMs(burstMs - 1);
        QVERIFY(rig.engine->isSounding());
        rig.time->advanceMs(1);
        QVERIFY(!rig.engine->isSounding());
    }

    // Being on and being heard are two things: at volume 0 play() answers false, yet isPlaying()
    // is true and a later volume is enough to start the sound.
    void aMutedAlarmStaysOnAndSoundsWhenTheVolumeComesUp()
    {
        AlarmRig rig({{prefkeys::audioVolume, 0.0}});
        QCOMPARE(rig.volume(), 0.0);
        QVERIFY(!rig.play());
        QVERIFY(rig.alarm().isPlaying());
        // The engine is not called at all while muted, not even to load the sound.
        QVERIFY(rig.engine->steps.isEmpty());

        // No second play() is needed; raising the volume from 0 starts the voice of the alarm that
        // is already on.
        rig.alarm().setVolume(0.5);
        QCOMPARE(rig.engine->soundingPath(), notificationMp3);
        QCOMPARE(rig.engine->sounding().first().volume, 0.5);
        QCOMPARE(rig.savedVolume(), 0.5);
    }

    // Volumes are held between 0.0 and 1.0: 1.7 becomes 1.0, 0.3 stays, and -0.2 becomes 0.0,
    // which silences the voice.
    void theVolumeIsKeptWithinRangeAndApplied_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("kept");
        QTest::addColumn<bool>("sounding");
        QTest::newRow("above the top") << 1.7 << 1.0 << true;
        QTest::newRow("within") << 0.3 << 0.3 << true;
        QTest::newRow("below zero silences") << -0.2 << 0.0 << false;
    }
    void theVolumeIsKeptWithinRangeAndApplied()
    {
        QFETCH(double, asked);
        QFETCH(double, kept);
        QFETCH(bool, sounding);
        AlarmRig rig({{prefkeys::audioVolume, 0.8}});
        QVERIFY(rig.play());
        QCOMPARE(rig.engine->voices.first().volume, 0.8);

        // The kept value must agree in three places: the provider's state, the store and the voice
        // already sounding.
        QVERIFY(rig.alarm().setVolume(asked).isFinished());
        QCOMPARE(rig.volume(), kept);
        QCOMPARE(rig.savedVolume(), kept);
        QCOMPARE(rig.engine->isSounding(), sounding);
        // In the silenced row sounding() is empty, and first() must not be called on an empty
        // list.
        if (sounding)
            QCOMPARE(rig.engine->sounding().first().volume, kept);
        // Silenced, not ended: the alarm is still on.
        QVERIFY(rig.alarm().isPlaying());
    }

    // The range also holds for what is read from the store, with no setVolume() call: a saved 4.0
    // comes out as 1.0.
    void aSavedVolumeOutOfRangeIsReadWithinIt()
    {
        AlarmRig rig({{prefkeys::audioVolume, 4.0}});
        QCOMPARE(rig.volume(), 1.0);
    }

    void aVoiceThatArrivesAfterTheAlarmEndedIsStopped_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::newRow("stopped while loading") << false;
        QTest::newRow("muted while loading") << true;
    }
    // A stop or mute cannot call back a load under way, so the voice is dealt with when it
    // arrives.
    void aVoiceThatArrivesAfterTheAlarmEndedIsStopped()
    {
        QFETCH(bool, muted);
        AlarmRig rig;
        rig.engine->holdLoads = true;
        const QFuture<bool> answer = rig.alarm().play();
        // Shows that the load is really held; otherwise the stop or mute below would meet a voice
        // that sounds already.
        QVERIFY(!answer.isFinished());
        if (muted)
            rig.alarm().setVolume(0);
        else
            rig.alarm().stop();

        // The voice does come into being, hence one entry in voices, but it is stopped again and
        // the waiting play answers false.
        rig.engine->releaseLoads();
        QVERIFY(answer.isFinished());
        QCOMPARE(answer.result(), false);
        QCOMPARE(rig.engine->voices.size(), 1);
        QVERIFY(!rig.engine->isSounding());
        // Muting leaves the alarm on and stopping ends it, so the expected value is the row's own
        // flag.
        QCOMPARE(rig.alarm().isPlaying(), muted);
    }

    // While one load is under way, further plays join it instead of loading again, and they answer
    // true before anything is heard.
    void overlappingPlaysWhileLoadingMakeOneVoice()
    {
        AlarmRig rig;
        rig.engine->holdLoads = true;
        const QFuture<bool> first = rig.alarm().play();
        const QFuture<bool> second = rig.alarm().play(burstMs);
        QVERIFY(second.isFinished() && second.result());
        // Stopped and raised again before the sound came: the coming voice serves the new alarm.
        rig.alarm().stop();
        const QFuture<bool> third = rig.alarm().play();
        QVERIFY(third.isFinished() && third.result());

        rig.engine->releaseLoads();
        // The first play answers true although its own alarm was stopped, because its voice went
        // on to serve the third play.
        QVERIFY(first.result());
        QCOMPARE(rig.engine->voices.size(), 1);
        QVERIFY(rig.engine->isSounding());
        // Passes the 15 s the second play asked for; the third play set no limit, so the sound
        // goes on.
        rig.time->advanceMs(burstMs);
        QVERIFY(rig.engine->isSounding());
    }

    void theChosenSoundPlaysOrFallsBackToTheNotification_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("played");
        QTest::newRow("built-in key") << "sound_7"
                                      << "assets/sounds/sound_7.mp3";
        QTest::newRow("the last built-in key") << "sound_10"
                                               << "assets/sounds/sound_10.mp3";
        // sound_1 has no file of its own name: it stands for the notification sound, while sound_7
        // maps to sound_7.mp3.
        QTest::newRow("the first key is the notification") << "sound_1" << notificationMp3;
        QTest::newRow("own readable file") << "/home/op/siren.ogg"
                                           << "/home/op/siren.ogg";
        QTest::newRow("own file that is gone") << "/home/op/gone.ogg" << notificationMp3;
        QTest::newRow("own file that cannot be decoded")
            << "/home/op/broken.mp3" << notificationMp3;
        // The built-in keys end at sound_10, so sound_11 is taken for a file path, and no such
        // file exists.
        QTest::newRow("neither key nor file") << "sound_11" << notificationMp3;
    }
    void theChosenSoundPlaysOrFallsBackToTheNotification()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, played);
        AlarmRig rig(chosenSound(chosen));
        // The fake engine knows these two files. The broken one is also unreadable, so it is
        // present but fails to decode, while gone.ogg is in neither list and counts as missing.
        rig.engine->files << "/home/op/siren.ogg"
                          << "/home/op/broken.mp3";
        rig.engine->unreadable << "/home/op/broken.mp3";

        QVERIFY(rig.play());
        QCOMPARE(rig.engine->soundingPath(), played);
    }

    // Here the fallback fails too. The alarm stays on without a voice, and because none sounds,
    // the next play tries again instead of answering as an alarm already heard.
    void withNothingToPlayTheAlarmStaysOnAndTriesAgain()
    {
        AlarmRig rig(chosenSound("/home/op/gone.ogg"));
        rig.engine->unreadable << notificationMp3;
        QVERIFY(!rig.play());
        QVERIFY(rig.alarm().isPlaying());
        QVERIFY(!rig.engine->isSounding());

        rig.engine->unreadable.clear();
        QVERIFY(rig.play());
        QCOMPARE(rig.engine->soundingPath(), notificationMp3);
    }

    // An exception from the engine's start travels in the future, and the failure does not stick:
    // the next play starts the engine afresh.
    void aFailedStartIsPassedOnAndTheNextPlayTriesAgain()
    {
        AlarmRig rig;
        rig.engine->failInitialise = true;
        const QFuture<bool> failed = rig.alarm().play();
        QVERIFY(failed.isFinished());
        // The future is kept and not read through rig.play(), so that the exception is thrown
        // inside this check.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, failed.result());

        rig.engine->failInitialise = false;
        QVERIFY(rig.play());
        QVERIFY(rig.engine->isSounding());
    }

    // A voice lost while the alarm is on is replaced, but no sooner than 1000 ms after it started,
    // which keeps a voice that dies at once from being restarted in a spin. A voice that lived 400
    // ms waits the other 600; one that lived 1000 ms or longer is replaced without delay.
    void aVoiceThatEndsWhileTheAlarmIsOnIsStartedAgain_data()
    {
        QTest::addColumn<bool>("burst");
        QTest::addColumn<int>("livedMs");
        QTest::addColumn<int>("restartAfterMs");
        QTest::newRow("looping alarm, ended after a while") << false << 25000 << 0;
        QTest::newRow("burst, ended within it") << true << 5000 << 0;
        QTest::newRow("ended just as the hold-off passed") << false << 1000 << 0;
        QTest::newRow("ended at once: after the hold-off") << false << 0 << 1000;
        QTest::newRow("ended soon: the rest of the hold-off") << false << 400 << 600;
    }
    void aVoiceThatEndsWhileTheAlarmIsOnIsStartedAgain()
    {
        QFETCH(bool, burst);
        QFETCH(int, livedMs);
        QFETCH(int, restartAfterMs);
        // Neither value is the default, so a replacement voice that lost the chosen sound or
        // volume would be noticed.
        AlarmRig rig({{prefkeys::sound, QStringLiteral("sound_4")}, {prefkeys::audioVolume, 0.6}});
        QVERIFY(rig.play(burst ? std::optional<int>(burstMs) : std::nullopt));
        rig.time->advanceMs(livedMs);
        rig.engine->endVoice(rig.engine->voices.first().handle);

        // With nothing left to wait, the new voice starts inside endVoice() itself and is checked
        // below without moving the clock.
        if (restartAfterMs > 0) {
            QVERIFY(!rig.engine->isSounding());
            // For the 400 ms row this is 599 ms of silence; the voice comes on the 600th.
            rig.time->advanceMs(restartAfterMs - 1);
            QVERIFY(!rig.engine->isSounding());
            rig.time->advanceMs(1);
        }
        QCOMPARE(rig.engine->voices.size(), 2);
        QCOMPARE(rig.engine->soundingPath(), QString("assets/sounds/sound_4.mp3"));
        QCOMPARE(rig.engine->sounding().first().looping, true);
        QCOMPARE(rig.engine->sounding().first().volume, 0.6);
        QVERIFY(rig.alarm().isPlaying());
        // The alarm answers as one that sounds; a new burst or incident starts nothing more.
        QVERIFY(rig.play(burst ? std::optional<int>(burstMs) : std::nullopt));
        QCOMPARE(rig.engine->voices.size(), 2);

        if (burst) {
            // The second burst moved the end to 15 s from its start.
            rig.time->advanceMs(burstMs - 1);
            QVERIFY(rig.engine->isSounding());
            rig.time->advanceMs(1);
            QVERIFY(!rig.engine->isSounding());
        } else {
            stopAlarmSound(*rig.scope);
            QVERIFY(!rig.engine->isSounding());
        }
    }

    // Once the alarm was stopped, muted or ran out, an end reported by the engine must not bring
    // the sound back, whether or not a restart was already waiting.
    void anEndedVoiceDoesNotUndoAStopAMuteOrTheEndOfABurst_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("duringHoldOff");
        QTest::newRow("stopped") << "stop" << false;
        QTest::newRow("muted") << "mute" << false;
        QTest::newRow("burst ended") << "burst" << false;
        QTest::newRow("stopped while waiting to start again") << "stop" << true;
        QTest::newRow("muted while waiting to start again") << "mute" << true;
    }
    void anEndedVoiceDoesNotUndoAStopAMuteOrTheEndOfABurst()
    {
        QFETCH(QString, ending);
        QFETCH(bool, duringHoldOff);
        AlarmRig rig;
        QVERIFY(rig.play(ending == "burst" ? std::optional<int>(burstMs) : std::nullopt));
        const VoiceHandle first = rig.engine->voices.first().handle;
        // The voice ends 0 ms after its start, so a restart is pending 1000 ms ahead when the stop
        // or mute comes and has to be dropped.
        if (duringHoldOff)
            rig.engine->endVoice(first);
        if (ending == "stop")
            rig.alarm().stop();
        else if (ending == "mute")
            rig.alarm().setVolume(0);
        else
            rig.time->advanceMs(burstMs);
        // A late report of the voice that was let go.
        rig.engine->endVoice(first);

        // Far beyond the hold-off, so a restart left behind would have made a second voice by now.
        rig.time->advanceMs(60000);
        QCOMPARE(rig.engine->voices.size(), 1);
        QVERIFY(!rig.engine->isSounding());
        QCOMPARE(rig.alarm().isPlaying(), ending == "mute");
    }

    // The sound server went away and came back: the alarm's voice ended, and no voice could
    // start until the output returned.
    void anAlarmWhoseOutputWentAwaySoundsAgainSoonAfterItReturns_data()
    {
        QTest::addColumn<int>("awayMs");
        QTest::addColumn<bool>("playWhileAway");
        QTest::addColumn<int>("soundsAtMs");
        // Tries come at 0, 2, 4, 6 and 8 s after the loss. Output back at 1.5 s is heard at 2 s,
        // back at 6.5 s at 8 s, and back at 185.9 s at 186 s.
        QTest::newRow("back before the first try again") << 1500 << false << 2000;
        QTest::newRow("back after three tries again") << 6500 << false << 8000;
        QTest::newRow("away for minutes") << 185'900 << false << 186'000;
        // The failed play at 3 s starts the two-second count anew, so tries follow at 5 s and 7 s
        // and the sound returns at 7 s instead of 8 s.
        QTest::newRow("a new incident while away keeps the tries going") << 6500 << true << 7000;
    }
    void anAlarmWhoseOutputWentAwaySoundsAgainSoonAfterItReturns()
    {
        QFETCH(int, awayMs);
        QFETCH(bool, playWhileAway);
        QFETCH(int, soundsAtMs);
        LogRecorder log;
        AlarmRig rig({{prefkeys::sound, QStringLiteral("sound_4")}, {prefkeys::audioVolume, 0.6}});
        QVERIFY(rig.play());
        // Long past the 1000 ms hold-off, so the first try comes at the very moment of the loss
        // and the later ones are counted from there.
        rig.time->advanceMs(30000);
        // Set before the voice ends, because the first restart runs within endVoice() and would
        // otherwise succeed.
        rig.engine->refusePlay = true;
        rig.engine->endVoice(rig.engine->voices.first().handle);
        if (playWhileAway) {
            rig.time->advanceMs(3000);
            QVERIFY(!rig.play());
            rig.time->advanceMs(awayMs - 3000);
        } else {
            rig.time->advanceMs(awayMs);
        }
        QVERIFY(!rig.engine->isSounding());
        // Tried every two seconds, not in a spin: the chosen sound and the notification each.
        const qsizetype tries = rig.engine->steps.filter(QRegularExpression("^play ")).size();
        // An upper bound with some room. Away for 6500 ms with tries 2000 ms apart gives 2 * (3 +
        // 3) = 12, the 3 in front being the whole intervals that fit.
        QVERIFY2(tries <= 2 * (awayMs / AlarmSoundController::restartRetryMs + 3),
                 qPrintable(QString::number(tries)));

        rig.engine->refusePlay = false;
        // Stops one millisecond short of the expected try: for 6500 and 8000 that is 1499 ms on.
        rig.time->advanceMs(soundsAtMs - awayMs - 1);
        QVERIFY(!rig.engine->isSounding());
        rig.time->advanceMs(1);
        QCOMPARE(rig.engine->soundingPath(), QString("assets/sounds/sound_4.mp3"));
        QCOMPARE(rig.engine->sounding().first().looping, true);
        QCOMPARE(rig.engine->sounding().first().volume, 0.6);
        // Once sounding, no more tries; the engine, not the alarm, logs the loss.
        const qsizetype voices = rig.engine->voices.size();
        // Thirty retry intervals; a retry timer that outlived its success would add voices here.
        rig.time->advanceMs(60000);
        QCOMPARE(rig.engine->voices.size(), voices);
        QCOMPARE(rig.engine->sounding().size(), 1);
        QCOMPARE(log.matching("sound:"), QStringList());
    }

    void anAlarmEndedWhileItsOutputIsAwayIsNotTriedAgain_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("stopped") << "stop";
        QTest::newRow("muted") << "mute";
        QTest::newRow("burst ended") << "burst";
    }
    // Ending the alarm must also end the tries, even though at that moment there is no voice to
    // stop.
    void anAlarmEndedWhileItsOutputIsAwayIsNotTriedAgain()
    {
        QFETCH(QString, ending);
        AlarmRig rig;
        QVERIFY(rig.play(ending == "burst" ? std::optional<int>(burstMs) : std::nullopt));
        rig.time->advanceMs(5000);
        rig.engine->refusePlay = true;
        rig.engine->endVoice(rig.engine->voices.first().handle);
        rig.time->advanceMs(3000);
        // 8 s have gone by, 5 before the loss and 3 after it, so the last branch runs the
        // remaining 7 s to bring the burst to its end at 15 s.
        if (ending == "stop")
            rig.alarm().stop();
        else if (ending == "mute")
            rig.alarm().setVolume(0);
        else
            rig.time->advanceMs(burstMs - 8000);
        // Taken after the ending and before the output returns, so a leftover try would now
        // succeed and show up as a new step.
        const QStringList before = rig.engine->steps;

        rig.engine->refusePlay = false;
        rig.time->advanceMs(60000);
        QCOMPARE(rig.engine->steps, before);
        QVERIFY(!rig.engine->isSounding());
        if (ending == "mute") {
            // The alarm is still on: the volume brings it back at once.
            rig.alarm().setVolume(0.5);
            QCOMPARE(rig.engine->sounding().size(), 1);
        }
    }

    // Covers a restart that throws, unlike the refused voices above: it is logged, but a long
    // outage must not fill the log with the same line.
    void aFailingRestartIsLoggedOnceAndTriedAgain()
    {
        LogRecorder log;
        AlarmRig rig;
        QVERIFY(rig.play());
        rig.time->advanceMs(5000);
        // The engine's start throws until it recovers; the first start was long ago.
        rig.scope->read(soundServiceProvider).dispose();
        // The dispose just before makes the next start initialise the engine again, which is where
        // this flag takes effect.
        rig.engine->failInitialise = true;
        rig.engine->endVoice(rig.engine->voices.first().handle);
        // Time for about ten tries, and still one line in the log.
        rig.time->advanceMs(20000);
        QCOMPARE(log.matching("could not start again").size(), 1);
        QVERIFY(!rig.engine->isSounding());

        rig.engine->failInitialise = false;
        // One interval is enough, because the tries went on through all the failures.
        rig.time->advanceMs(AlarmSoundController::restartRetryMs);
        QCOMPARE(rig.engine->sounding().size(), 1);
    }

    // The voice ended at once, so a restart is waiting out its hold-off when the new play comes.
    void aNewPlayWhileWaitingToStartAgainMakesOneVoice()
    {
        AlarmRig rig;
        QVERIFY(rig.play());
        rig.engine->endVoice(rig.engine->voices.first().handle);
        QVERIFY(!rig.engine->isSounding());

        // A new incident starts the sound at once; the pending restart adds no second voice.
        QVERIFY(rig.play());
        QVERIFY(rig.engine->isSounding());
        // Passes the 1000 ms hold-off. Two voices are the ended one and the new play's; a third
        // would come from a restart not cancelled.
        rig.time->advanceMs(5000);
        QCOMPARE(rig.engine->voices.size(), 2);
        QCOMPARE(rig.engine->sounding().size(), 1);
    }

    void aChangedChoiceAppliesFromTheNextStart()
    {
        AlarmRig rig;
        QVERIFY(rig.play());
        // Written straight into the store, behind the provider's back, so the provider has to be
        // invalidated to read it again.
        rig.prefs->setString(prefkeys::sound, "sound_3");
        rig.scope->invalidate(monitoringPrefsProvider);
        QCOMPARE(rig.engine->soundingPath(), notificationMp3);

        rig.alarm().stop();
        QVERIFY(rig.play());
        QCOMPARE(rig.engine->soundingPath(), QString("assets/sounds/sound_3.mp3"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// definition.
ZT_TEST_MAIN(AlarmSoundTest)
#include "AlarmSoundTest.moc"
