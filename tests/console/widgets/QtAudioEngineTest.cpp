#include "console/widgets/QtAudioEngine.h"
#include "areas/monitoring/SystemSounds.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

class QtAudioEngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyBuiltInSoundTravelsInsideTheProgram()
    {
        for (const SystemSound& sound : systemSounds())
            QVERIFY2(QFile::exists(QStringLiteral(":/") + sound.asset), qPrintable(sound.asset));
    }

    void whatCannotBeReadAnswersNoneAtOnce()
    {
        QtAudioEngine engine;
        QVERIFY(engine.initialise().isFinished());
        QTemporaryDir dir;
        QFile text(dir.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a sound");
        text.close();

        for (auto load : {engine.loadAsset("assets/sounds/sound_99.mp3"),
                          engine.loadAsset("assets/../assets/sounds/sound_2.mp3"),
                          engine.loadFile(dir.filePath("gone.mp3")), engine.loadFile(dir.path())}) {
            QVERIFY(load.isFinished());
            QCOMPARE(load.result(), std::nullopt);
        }
        // Read by the backend, which finds nothing to play in it.
        auto garbage = engine.loadFile(text.fileName());
        QVERIFY(await(garbage));
        QCOMPARE(garbage.result(), std::nullopt);
    }

    // Without a sound device (CI, this machine) the engine must still answer every step, never
    // hang or throw; with one, the sound plays and stops.
    void aBuiltInSoundLoadsAndPlaysOrTheDesktopIsSilent()
    {
        LogRecorder log;
        QtAudioEngine engine;
        QVERIFY(await(engine.initialise()));
        auto loaded = engine.loadAsset(notificationSoundAsset);
        QVERIFY(await(loaded));
        if (!loaded.result())
            QSKIP("no media backend here that decodes MP3");
        const std::optional<qint64> length = engine.lengthMs(*loaded.result());
        // The backend may estimate it from the bit rate.
        QVERIFY(length);
        QVERIFY2(*length > 1000 && *length < 1500, qPrintable(QString::number(*length)));

        const std::optional<VoiceHandle> voice = engine.play(*loaded.result(), 0.2, true);
        const std::optional<VoiceHandle> once = engine.play(*loaded.result(), 0.2, false);
        QTest::qWait(200);
        if (voice) {
            engine.setVolume(*voice, 0.5);
            engine.stop(*voice);
            // Forgotten once stopped.
            engine.setVolume(*voice, 0.7);
            engine.stop(*voice);
        } else {
            // A silent desktop is told once, however often the alarm tries.
            QCOMPARE(once, std::nullopt);
            QCOMPARE(log.matching("sound:").size(), 1);
        }
        engine.shutdown();
        QCOMPARE(engine.lengthMs(*loaded.result()), std::nullopt);
    }
};

ZT_WIDGET_TEST_MAIN(QtAudioEngineTest)
#include "QtAudioEngineTest.moc"
