#include "console/widgets/QtAudioEngine.h"
#include "areas/monitoring/SystemSounds.h"
#include "console/widgets/PcmVoiceDevice.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdlib>

using namespace zt;
using namespace zt::testing;

namespace {

// Set by tests/support/with-sound-server.sh: a private sound server whose null sink may be
// played to, suspended and resumed without anyone hearing it.
QString privateSink()
{
    return qEnvironmentVariable("ZT_PRIVATE_SOUND_SINK");
}

bool suspendSink(bool suspended)
{
    return QProcess::execute(QStringLiteral("pactl"),
                             {QStringLiteral("suspend-sink"), privateSink(),
                              suspended ? QStringLiteral("1") : QStringLiteral("0")}) == 0;
}

// The loudest sample that the private sink played over the time, as its monitor records it.
int loudestHeard(int ms)
{
    QProcess parec;
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("--device=%1.monitor").arg(privateSink()),
                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"),
                 QStringLiteral("--channels=1"), QStringLiteral("--raw")});
    if (!parec.waitForStarted())
        return -1;
    QTest::qWait(ms);
    parec.kill();
    parec.waitForFinished();
    const QByteArray raw = parec.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    int loudest = 0;
    for (qsizetype i = 0; i < raw.size() / 2; ++i)
        loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest;
}

// The voices the engine told of as ended, in order.
struct EndedVoices
{
    explicit EndedVoices(QtAudioEngine& engine)
    {
        engine.setVoiceEndedHandler([this](VoiceHandle voice) { told.append(voice); });
    }
    QList<VoiceHandle> told;
};

} // namespace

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
        QTest::qWait(200);
        if (voice) {
            engine.setVolume(*voice, 0.5);
            engine.stop(*voice);
            // Forgotten once stopped.
            engine.setVolume(*voice, 0.7);
            engine.stop(*voice);
        }
        if (privateSink().isEmpty()) {
            // A silent desktop is told once, however often the alarm tries: each voice, of Qt's
            // output or of the sound server's client, ends soon.
            EndedVoices ended(engine);
            QList<VoiceHandle> started;
            for (int attempt = 0; attempt < 4; ++attempt) {
                if (const std::optional<VoiceHandle> once =
                        engine.play(*loaded.result(), 0.2, true))
                    started.append(*once);
            }
            QTRY_COMPARE_WITH_TIMEOUT(ended.told.size(), started.size(), 5000);
            QStringList told = log.matching("sound:");
            QCOMPARE(told.removeDuplicates(), 0);
            QVERIFY2(told.size() <= 2, qPrintable(told.join('\n')));
        }
        engine.shutdown();
        QCOMPARE(engine.lengthMs(*loaded.result()), std::nullopt);
    }

    void theSamplesAreReadOnceOrRoundAndRound_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<bool>("looping");
        QTest::addColumn<QList<int>>("reads");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<bool>("atEnd");
        // Frames of two bytes.
        QTest::newRow("once, in one read")
            << QByteArray("ABCDEFGH") << false << QList<int>{16} << QByteArray("ABCDEFGH") << true;
        QTest::newRow("once, in pieces past the end")
            << QByteArray("ABCDEFGH") << false << QList<int>{4, 2, 4, 4} << QByteArray("ABCDEFGH")
            << true;
        QTest::newRow("looping goes round without a gap")
            << QByteArray("ABCDEFGH") << true << QList<int>{6, 6, 6}
            << QByteArray("ABCDEFGHABCDEFGHAB") << false;
        QTest::newRow("looping across the seam in one read")
            << QByteArray("ABCD") << true << QList<int>{10} << QByteArray("ABCDABCDAB") << false;
        QTest::newRow("never a part frame") << QByteArray("ABCDEFGH") << true << QList<int>{5, 3, 1}
                                            << QByteArray("ABCDEF") << false;
        QTest::newRow("a part frame at the end is dropped")
            << QByteArray("ABCDEFG") << true << QList<int>{8} << QByteArray("ABCDEFAB") << false;
        QTest::newRow("nothing to loop ends at once")
            << QByteArray() << true << QList<int>{8} << QByteArray() << true;
    }
    void theSamplesAreReadOnceOrRoundAndRound()
    {
        QFETCH(QByteArray, pcm);
        QFETCH(bool, looping);
        QFETCH(QList<int>, reads);
        QFETCH(QByteArray, read);
        QFETCH(bool, atEnd);
        PcmVoiceDevice samples(pcm, 2, looping);
        QByteArray got;
        for (const int size : reads)
            got += samples.read(size);
        QCOMPARE(got, read);
        QCOMPARE(samples.atEnd(), atEnd);
    }

    // The built-in sounds are MP3; an operator's own file may also be WAV or OGG.
    void everyFormatDecodesToItsLength_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<qint64>("lengthMs");
        QTest::newRow("built-in MP3") << QString(":/") + notificationSoundAsset << qint64(1200);
        QTest::newRow("own WAV") << ":/test-sounds/tone.wav" << qint64(500);
        QTest::newRow("own OGG") << ":/test-sounds/tone.ogg" << qint64(500);
    }
    void everyFormatDecodesToItsLength()
    {
        QFETCH(QString, resource);
        QFETCH(qint64, lengthMs);
        QTemporaryDir dir;
        const QString file = dir.filePath(QFileInfo(resource).fileName());
        QVERIFY(QFile::copy(resource, file));
        QtAudioEngine engine;
        QVERIFY(await(engine.initialise()));
        auto loaded = engine.loadFile(file);
        QVERIFY(await(loaded));
        if (!loaded.result() && !QAudioDecoder().isSupported())
            QSKIP("no media backend here");
        QVERIFY(loaded.result());
        const std::optional<qint64> length = engine.lengthMs(*loaded.result());
        QVERIFY(length);
        QVERIFY2(qAbs(*length - lengthMs) <= 30, qPrintable(QString::number(*length)));
    }

    void aVoicePlayedOnceIsToldWhenItEndsAndAStoppedOneIsNot()
    {
        if (privateSink().isEmpty())
            QSKIP("needs the private sound server of tests/support/with-sound-server.sh");
        QtAudioEngine engine;
        EndedVoices ended(engine);
        QVERIFY(await(engine.initialise()));
        auto loaded = engine.loadAsset(notificationSoundAsset);
        QVERIFY(await(loaded) && loaded.result());

        const std::optional<VoiceHandle> once = engine.play(*loaded.result(), 0.5, false);
        const std::optional<VoiceHandle> looping = engine.play(*loaded.result(), 0.5, true);
        const std::optional<VoiceHandle> stopped = engine.play(*loaded.result(), 0.5, true);
        QVERIFY(once && looping && stopped);
        engine.stop(*stopped);
        // The sound is 1.2 s long.
        QTRY_COMPARE_WITH_TIMEOUT(ended.told, QList<VoiceHandle>{*once}, 4000);
        // Forgotten once ended: nothing happens to it any more.
        engine.stop(*once);
        engine.setVolume(*once, 0.2);
        // The looping voice goes on past the end of its sound.
        QTest::qWait(1500);
        QCOMPARE(ended.told, QList<VoiceHandle>{*once});
        engine.stop(*looping);
    }

    void aVoiceWhoseOutputStallsIsEndedAndTold()
    {
        if (privateSink().isEmpty())
            QSKIP("needs the private sound server of tests/support/with-sound-server.sh");
        FakeTime time;
        QtAudioEngine engine(time);
        EndedVoices ended(engine);
        QVERIFY(await(engine.initialise()));
        auto loaded = engine.loadAsset(notificationSoundAsset);
        QVERIFY(await(loaded) && loaded.result());
        const std::optional<VoiceHandle> voice = engine.play(*loaded.result(), 0.5, true);
        QVERIFY(voice);

        // Sounding: its output moves from one look to the next, once a stream on an idle sink
        // has got going.
        QTest::qWait(2500);
        for (int look = 0; look < 5; ++look) {
            QTest::qWait(400);
            time.advanceMs(QtAudioEngine::watchdogIntervalMs);
        }
        QTest::qWait(50);
        QVERIFY(ended.told.isEmpty());

        // The sound server stops taking samples; the stream still looks "running" there.
        QVERIFY(suspendSink(true));
        for (int look = 0; look < 8 && ended.told.isEmpty(); ++look) {
            QTest::qWait(300);
            time.advanceMs(QtAudioEngine::watchdogIntervalMs);
            QTest::qWait(20);
        }
        QVERIFY(suspendSink(false));
        QCOMPARE(ended.told, QList<VoiceHandle>{*voice});
    }

    // The desktop's sound server restarts and stays away longer than Qt's one try to reach it
    // again: the voice is told ended, and the next play sounds once the server is back, through
    // the sound server's client. The loss and the return are logged once each.
    void aVoiceSoundsAgainAfterTheSoundServerRestarts_data()
    {
        QTest::addColumn<bool>("looping");
        QTest::newRow("looping") << true;
        QTest::newRow("once") << false;
    }
    void aVoiceSoundsAgainAfterTheSoundServerRestarts()
    {
        QFETCH(bool, looping);
        if (privateSink().isEmpty())
            QSKIP("needs the private sound server of tests/support/with-sound-server.sh");
        LogRecorder log;
        QtAudioEngine engine;
        EndedVoices ended(engine);
        QVERIFY(await(engine.initialise()));
        auto loaded = engine.loadAsset(notificationSoundAsset);
        QVERIFY(await(loaded) && loaded.result());
        const std::optional<VoiceHandle> before = engine.play(*loaded.result(), 0.5, true);
        QVERIFY(before);
        QTest::qWait(1500);

        // Restarted without holding up the event loop, so that Qt's own try to reach the
        // server again runs, and fails, while it is away.
        QProcess restart;
        restart.start(qEnvironmentVariable("ZT_SOUND_SERVER_RESTART"),
                      {QStringLiteral("--restart"), QStringLiteral("5")});
        QTRY_COMPARE_WITH_TIMEOUT(ended.told, QList<VoiceHandle>{*before}, 3000);
        // While it is away, a play answers a voice that ends soon, or none.
        if (const std::optional<VoiceHandle> away = engine.play(*loaded.result(), 0.5, true))
            QTRY_VERIFY_WITH_TIMEOUT(ended.told.contains(*away), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(restart.state(), QProcess::NotRunning, 15000);
        QCOMPARE(restart.exitCode(), 0);

        ended.told.clear();
        const std::optional<VoiceHandle> after = engine.play(*loaded.result(), 1.0, looping);
        QVERIFY(after);
        if (looping) {
            // Sounding, past the end of its 1.2 s sound, and heard by the watchdog; at the
            // volume asked, and a change of it is heard within a second or so.
            const int full = loudestHeard(2500);
            engine.setVolume(*after, 0.25);
            QTest::qWait(1500);
            const int quarter = loudestHeard(2500);
            QVERIFY2(full > 1000 && quarter > full / 8 && quarter < full / 2,
                     qPrintable(QStringLiteral("%1 then %2").arg(full).arg(quarter)));
            QCOMPARE(ended.told, QList<VoiceHandle>());
            engine.stop(*after);
            QTest::qWait(500);
            QCOMPARE(loudestHeard(1000), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(ended.told, QList<VoiceHandle>{*after}, 4000);
        }
        QCOMPARE(log.matching("sound: the audio output failed").size(), 1);
        // A voice played once may end before the watchdog has seen it move twice.
        const qsizetype heard = log.matching("sound: the audio output sounds again").size();
        QVERIFY(looping ? heard == 1 : heard <= 1);
        QCOMPARE(log.matching("sound:").size(), 1 + heard);
    }
};

ZT_WIDGET_TEST_MAIN(QtAudioEngineTest)
#include "QtAudioEngineTest.moc"
