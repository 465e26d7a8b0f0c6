/*
 * Runs the sound service over a recording engine and compares the steps that engine was asked for,
 * so that a needless start or load shows up as an extra entry. Each test builds its own rig: the
 * provider scope holds the service, while the rig keeps a share in the engine and can inspect it
 * after the scope has gone. Answers are read straight from the futures, except where loads are
 * held back on purpose or a start is made to fail. Later tests cover how voice ends reach
 * listeners and when the engine is shut down.
 */
#include "areas/monitoring/SoundService.h"
#include "app/platform/PlatformProviders.h"
#include "support/FakeSoundEngine.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// A scope with the sound service over a recording engine.
struct SoundRig
{
    // Declared before the scope, whose initialiser passes this pointer to the override. The share
    // kept here also lets a test question the engine after scope.reset().
    std::shared_ptr<FakeSoundEngine> engine = std::make_shared<FakeSoundEngine>();
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>(
        QList<ProviderOverride>{audioEngineProvider.overrideWithValue(engine)});

    // Not to be called after scope.reset(), since the pointer it goes through is then null.
    SoundService& sounds() { return scope->read(soundServiceProvider); }
};

// The fake answers at once, so every future here is done when it is returned.
template <class T> T answerOf(const QFuture<T>& future)
{
    // On an open future result() would block the test for good, so the program is ended with a
    // reason instead.
    if (!future.isFinished())
        qFatal("the sound service left a future open over an engine that answers at once");
    return future.result();
}

const QString notification = QStringLiteral("assets/sounds/notification.mp3");

} // namespace

class SoundServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theEngineStartsOnceAndEachSoundLoadsOnce()
    {
        SoundRig rig;
        rig.engine->files << "/home/op/siren.ogg";
        QVERIFY(rig.engine->steps.isEmpty());

        const auto first = answerOf(rig.sounds().playAsset(notification, 0.5, true));
        const auto second = answerOf(rig.sounds().playAsset(notification));
        answerOf(rig.sounds().playFile("/home/op/siren.ogg"));
        answerOf(rig.sounds().playFile("/home/op/siren.ogg"));
        // The first play has already loaded this asset, so asking for its length adds no step to
        // the list below.
        answerOf(rig.sounds().soundDuration(notification));

        // Five calls make seven steps: one start, two loads and four plays.
        QCOMPARE(rig.engine->steps,
                 QStringList({"initialise", "loadAsset " + notification, "play " + notification,
                              "play " + notification, "loadFile /home/op/siren.ogg",
                              "play /home/op/siren.ogg", "play /home/op/siren.ogg"}));
        // Playing one loaded sound twice gives two voices with handles of their own. The first
        // keeps its 0.5 and looping, the second shows the defaults of full volume and no loop.
        QVERIFY(first && second && *first != *second);
        QCOMPARE(rig.engine->voices.first().volume, 0.5);
        QCOMPARE(rig.engine->voices.first().looping, true);
        QCOMPARE(rig.engine->voices.at(1).volume, 1.0);
        QCOMPARE(rig.engine->voices.at(1).looping, false);
    }

    void aFailedLoadIsTriedAgain()
    {
        SoundRig rig;
        QCOMPARE(answerOf(rig.sounds().playFile("/home/op/later.mp3")), std::nullopt);
        QVERIFY(!rig.engine->steps.contains("play /home/op/later.mp3"));

        rig.engine->files << "/home/op/later.mp3";
        QVERIFY(answerOf(rig.sounds().playFile("/home/op/later.mp3")));
        // Two loads show that the failed one was not kept as the answer for this path.
        QCOMPARE(rig.engine->loadsOf("/home/op/later.mp3"), 2);
    }

    void callersOfOneSoundShareOneLoad()
    {
        SoundRig rig;
        // Loads now stay open until releaseLoads(), so answerOf would abort here and the futures
        // are checked directly.
        rig.engine->holdLoads = true;
        auto first = rig.sounds().loadAssetCached(notification);
        auto second = rig.sounds().loadAssetCached(notification);
        QVERIFY(!first.isFinished());
        QCOMPARE(rig.engine->heldLoads(), 1);

        rig.engine->releaseLoads();
        QVERIFY(first.isFinished() && second.isFinished());
        QVERIFY(first.result());
        QCOMPARE(first.result(), second.result());
    }

    void aFailedStartIsTriedAgain()
    {
        SoundRig rig;
        rig.engine->failInitialise = true;
        auto refused = rig.sounds().playAsset(notification);
        QVERIFY(refused.isFinished());
        // A refused start finishes the future with an exception, which result() throws again. A
        // sound that cannot be loaded gives an empty answer instead.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, refused.result());

        rig.engine->failInitialise = false;
        QVERIFY(answerOf(rig.sounds().playAsset(notification)));
        QCOMPARE(rig.engine->steps.count("initialise"), 2);
    }

    void soundDurationLoadsByKindOfPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("load");
        QTest::addColumn<bool>("lengthKnown");
        QTest::addColumn<std::optional<qint64>>("duration");
        QTest::newRow("built-in asset") << "assets/sounds/sound_3.mp3"
                                        << "loadAsset" << true << std::optional<qint64>(2064);
        QTest::newRow("own file") << "/home/op/siren.ogg"
                                  << "loadFile" << true << std::optional<qint64>(2064);
        // The length is registered for this path too, so the empty duration comes from the failed
        // load and not from an unknown length.
        QTest::newRow("missing file") << "/home/op/gone.ogg"
                                      << "loadFile" << true << std::optional<qint64>();
        QTest::newRow("length the engine cannot tell")
            << "assets/sounds/sound_4.mp3"
            << "loadAsset" << false << std::optional<qint64>();
    }
    void soundDurationLoadsByKindOfPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, load);
        QFETCH(bool, lengthKnown);
        QFETCH(std::optional<qint64>, duration);
        SoundRig rig;
        rig.engine->files << "/home/op/siren.ogg";
        rig.engine->lengths.insert(path, lengthKnown ? std::optional<qint64>(2064) : std::nullopt);

        QCOMPARE(answerOf(rig.sounds().soundDuration(path)), duration);
        QCOMPARE(rig.engine->steps, QStringList({"initialise", load + " " + path}));
    }

    void voiceStepsBeforeTheEngineRunsAreIgnored()
    {
        SoundRig rig;
        // No voice has been started, so 1 is an arbitrary handle. Neither call may start the
        // engine.
        rig.sounds().setVolume(1, 0.3);
        rig.sounds().stop(1);
        QVERIFY(rig.engine->steps.isEmpty());
    }

    void endedVoicesReachTheListenersThatStillLive()
    {
        SoundRig rig;
        const auto voice = answerOf(rig.sounds().playAsset(notification, 1.0, true));
        QVERIFY(voice);
        QList<VoiceHandle> heard;
        QList<VoiceHandle> heardByGone;
        QObject listener;
        auto gone = std::make_unique<QObject>();
        rig.sounds().whenVoiceEnds(&listener, [&](VoiceHandle ended) { heard << ended; });
        rig.sounds().whenVoiceEnds(gone.get(), [&](VoiceHandle ended) { heardByGone << ended; });
        // Destroying the context object after it has registered must drop its listener and leave
        // the other one in place.
        gone.reset();

        rig.engine->endVoice(*voice);
        QCOMPARE(heard, QList<VoiceHandle>{*voice});
        QVERIFY(heardByGone.isEmpty());

        // The engine may outlive the service: it must not call into a service that is gone.
        rig.scope.reset();
        rig.engine->endVoice(*voice);
        QCOMPARE(heard, QList<VoiceHandle>{*voice});
    }

    void disposingTheServiceShutsARunningEngineDown_data()
    {
        QTest::addColumn<bool>("played");
        QTest::newRow("after a play") << true;
        QTest::newRow("never used") << false;
    }
    void disposingTheServiceShutsARunningEngineDown()
    {
        QFETCH(bool, played);
        SoundRig rig;
        if (played)
            answerOf(rig.sounds().playAsset(notification, 1.0, true));
        else
            rig.sounds();
        rig.scope.reset();
        // Reading the service alone does not start the engine, so the unused row expects no
        // shutdown step.
        QCOMPARE(rig.engine->steps.contains("shutdown"), played);
        QVERIFY(!rig.engine->isSounding());
    }
};

ZT_TEST_MAIN(SoundServiceTest)
#include "SoundServiceTest.moc"
