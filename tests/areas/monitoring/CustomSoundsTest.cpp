/*
 * Checks the choice of alarm sounds: how a sound is labelled, which picked files join the
 * operator's list, how a stored list is read, what the alarm plays when the chosen file fails, and
 * how a preview starts and stops. SoundRig.pick() sets the dialog's answer, runs the real picking
 * code and waits, after which a test compares the answer with the provider's state and the store.
 * An own file lives in two places, on disk for the checks of path and size and in engine->files
 * for whether it plays, so a test that takes a file away has to change both.
 */
#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/CustomSoundFile.h"
#include "areas/monitoring/CustomSoundPicker.h"
#include "areas/monitoring/MonitoringKeys.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/SoundLabel.h"
#include "areas/monitoring/SoundPreview.h"
#include "areas/monitoring/SoundService.h"
#include "support/Await.h"
#include "support/FakeFileOpenDialog.h"
#include "support/FakeSoundEngine.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

using Refusal = std::optional<CustomSoundRefused::Reason>;
// QTest::addColumn and QFETCH need these types known to Qt's meta-type system, and the macro has
// to stand outside any namespace, hence above the one below.
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace customsounds {

// The alarm's stand-by when the chosen file cannot be played.
const QString notificationSound = QStringLiteral("assets/sounds/notification.mp3");

// The sound settings in a root scope over recorded sound, a recorded file dialog, fake time
// and preferences in memory; own files are real files in a folder of their own.
struct SoundRig
{
    // Scope comes last among the members because its overrides read prefs, engine, dialog and
    // time. The dialog is replaced too, so a pick opens no window.
    explicit SoundRig(PreferenceMap entries = {})
        : prefs(PreferenceStore::inMemory(std::move(entries))),
          scope(std::make_unique<ProviderScope>(
              QList<ProviderOverride>{preferenceStoreProvider.overrideWithValue(prefs),
                                      audioEngineProvider.overrideWithValue(engine),
                                      fileOpenDialogProvider.overrideWithValue(dialog),
                                      timeSourceProvider.overrideWithValue(time)}))
    {
    }

    // A file of the given bytes; the engine can play it when playable.
    QString file(const QString& name, const QByteArray& bytes = "ID3", bool playable = true)
    {
        // Cleaned so that it equals, character for character, the path the settings keep; the
        // tests compare the strings directly.
        const QString path = QDir::cleanPath(dir.filePath(name));
        QFile out(path);
        // A short write counts as a failure too. The file is closed when this function returns, so
        // its bytes are on disk before a test picks it.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("could not write a test sound");
        // The engine goes by this set and not by the bytes, which is why three bytes can pass for
        // a playable sound.
        if (playable)
            engine->files << path;
        return path;
    }

    MonitoringPrefsNotifier& settings() { return scope->notifier(monitoringPrefsProvider); }
    const MonitoringPrefs& state() { return scope->read(monitoringPrefsProvider); }
    // Picks a file as the operator would; nullopt stands for a closed dialog. An empty result
    // means no refusal, which covers both a file that was added and a pick that changed nothing.
    std::optional<CustomSoundRefused> pick(const std::optional<QUrl>& answer)
    {
        // Replaces the whole queue, so an answer left over from a pick that never opened the
        // dialog cannot reach the next one.
        dialog->answers = {answer};
        QFuture<std::optional<CustomSoundRefused>> done = pickCustomSoundFile(*scope);
        // The pick may need the event loop to finish, so it is awaited before result(), which
        // would block that loop.
        if (!await(done))
            qFatal("the pick did not answer");
        return done.result();
    }

    // Deletes its folder when destroyed. As the first member it goes last, after the scope and
    // everything that may refer to the files.
    QTemporaryDir dir;
    std::shared_ptr<FakeSoundEngine> engine = std::make_shared<FakeSoundEngine>();
    std::shared_ptr<FakeFileOpenDialog> dialog = std::make_shared<FakeFileOpenDialog>();
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<PreferenceStore> prefs;
    std::unique_ptr<ProviderScope> scope;
};

} // namespace customsounds

using namespace customsounds;

// Table tests like the alarm's, but several calls are awaited here, since picking and previewing
// need not answer at once.
class CustomSoundsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Covers the three kinds of label: a built-in key by its number, a path by what follows its
    // last separator of either kind, and text without a separator as it stands.
    void aSoundIsNamedOnOneLine_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("label");
        QTest::newRow("a built-in key") << "sound_3"
                                        << "Sound 3";
        QTest::newRow("the last built-in key") << "sound_10"
                                               << "Sound 10";
        QTest::newRow("a file") << "/home/op/sirens/siren.ogg"
                                << "siren.ogg";
        QTest::newRow("a Windows path") << "C:\\Users\\op\\alarm.mp3"
                                        << "alarm.mp3";
        QTest::newRow("both separators") << "C:\\Users/op\\sirens/alarm.mp3"
                                         << "alarm.mp3";
        // No file name after the last separator: the segment after it, which is empty.
        QTest::newRow("ending in a separator") << "C:\\Users/op\\"
                                               << "";
        QTest::newRow("a name in Cyrillic") << "/home/op/тревога ночь.mp3"
                                            << "тревога ночь.mp3";
        // Line breaks become spaces so that the label stays on one line: the \n between one and
        // two, and the \r before .wav.
        QTest::newRow("a line break in the name") << "/home/op/one\ntwo\r.wav"
                                                  << "one two .wav";
        QTest::newRow("a bare text") << "siren"
                                     << "siren";
    }
    void aSoundIsNamedOnOneLine()
    {
        QFETCH(QString, sound);
        QFETCH(QString, label);
        QCOMPARE(soundLabel(sound), label);
    }

    // Whole seconds are cut, not rounded, and the hours are dropped. A length that is unknown or
    // negative shows as a dash.
    void aLengthShowsMinutesWithinTheHour_data()
    {
        QTest::addColumn<std::optional<qint64>>("lengthMs");
        QTest::addColumn<QString>("shown");
        QTest::newRow("75 s") << std::optional<qint64>(75'000) << "01:15";
        // 3,725,999 ms are 3725 whole seconds, or 62 minutes and 5 seconds; without the full hour
        // that leaves 02:05.
        QTest::newRow("3,725 s") << std::optional<qint64>(3'725'999) << "02:05";
        QTest::newRow("under a second") << std::optional<qint64>(999) << "00:00";
        QTest::newRow("unknown") << std::optional<qint64>() << "—";
        QTest::newRow("negative") << std::optional<qint64>(-5) << "—";
    }
    void aLengthShowsMinutesWithinTheHour()
    {
        QFETCH(std::optional<qint64>, lengthMs);
        QFETCH(QString, shown);
        QCOMPARE(soundLengthText(lengthMs), shown);
    }

    // What the file dialog answers, as an operator could make it answer.
    void aPickedFileIsListedOrRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<Refusal>("refused");
        // Empty, meaning no refusal; named so that the accepted rows read clearly.
        const Refusal added;
        QTest::newRow("an mp3") << "siren.mp3" << QByteArray("ID3") << true << added;
        QTest::newRow("upper-case extension") << "SIREN.WAV" << QByteArray("RIFF") << true << added;
        QTest::newRow("a name in Cyrillic and Kazakh")
            << "дабыл қоңырау.ogg" << QByteArray("OggS") << true << added;
        QTest::newRow("a line break in the name")
            << "two\nlines.mp3" << QByteArray("ID3") << true << added;
        // Marked playable on purpose: the refusal has to come from the extension and not from the
        // engine. The same goes for the .mp3 row below, which has an extension but no name.
        QTest::newRow("a text file typed into the dialog")
            << "notes.txt" << QByteArray("hello") << true
            << Refusal(CustomSoundRefused::Reason::notAudio);
        QTest::newRow("no name before the extension")
            << ".mp3" << QByteArray("ID3") << true << Refusal(CustomSoundRefused::Reason::notAudio);
        // The name passes here, so the engine's failure to play the file is what refuses it.
        QTest::newRow("text named as audio") << "fake.mp3" << QByteArray("not a sound") << false
                                             << Refusal(CustomSoundRefused::Reason::unplayable);
        QTest::newRow("an empty file") << "empty.wav" << QByteArray() << false
                                       << Refusal(CustomSoundRefused::Reason::unplayable);
    }
    void aPickedFileIsListedOrRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playable);
        QFETCH(Refusal, refused);
        SoundRig rig;
        const QString path = rig.file(name, bytes, playable);
        const std::optional<CustomSoundRefused> answer = rig.pick(QUrl::fromLocalFile(path));

        // Turns the answer into an optional reason, so accepted and refused rows go through the
        // same comparison.
        QCOMPARE(answer ? std::optional(answer->reason()) : std::nullopt, refused);
        QCOMPARE(rig.state().customSounds, refused ? QStringList() : QStringList{path});
        // After a refusal the key is still absent from the store: nothing was written, not even an
        // empty list.
        QCOMPARE(rig.prefs->getStringList(prefkeys::customSounds),
                 refused ? std::nullopt : std::optional(QStringList{path}));
        QCOMPARE(rig.dialog->calls.size(), 1);
        QCOMPARE(rig.dialog->calls.first().title, QString("Выберите аудиофайл"));
        // The dialog's filter does not bind the operator, who can type any name, so notes.txt
        // still has to be caught after the dialog has answered.
        QCOMPARE(rig.dialog->calls.first().extensions, QStringList({"mp3", "wav", "ogg"}));
        if (answer)
            QVERIFY(!answer->message().isEmpty());
    }

    // 500 MB that take no room: the file is sparse, and it is refused before anything reads it.
    void aFileTooLargeForAnAlarmIsRefusedUnread()
    {
        SoundRig rig;
        // Starts as a small file that the engine can play, which leaves the size as the one
        // possible ground for refusal.
        const QString path = rig.file("hours.wav");
        QFile big(path);
        QVERIFY(big.resize(qint64(500) * 1000 * 1000));
        const std::optional<CustomSoundRefused> answer = rig.pick(QUrl::fromLocalFile(path));
        QVERIFY(answer);
        QCOMPARE(answer->reason(), CustomSoundRefused::Reason::tooLarge);
        QCOMPARE(answer->message(), QString("Аудиофайл больше 50 МБ."));
        // No load was asked for, so the size is checked before the engine gets the file.
        QCOMPARE(rig.engine->loadsOf(path), 0);
        QVERIFY(rig.state().customSounds.isEmpty());

        // At the limit it is taken.
        QVERIFY(big.resize(kCustomSoundMaxBytes));
        QVERIFY(!rig.pick(QUrl::fromLocalFile(path)));
        QCOMPARE(rig.state().customSounds, QStringList{path});
    }

    // The answers are code words that the test below turns into a URL; the one web address is used
    // as it stands.
    void whatAddsNothingAndSaysNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("the dialog closed") << "";
        QTest::newRow("no local file") << "https://example.invalid/siren.mp3";
        QTest::newRow("the file listed already") << "listed";
        QTest::newRow("the listed file by another road") << "road";
        QTest::newRow("a folder named as audio") << "folder";
        QTest::newRow("a file that is not there") << "absent";
    }
    // In no row does the list grow. Four rows also come back without a refusal, while the folder
    // and the absent file are refused as not being audio.
    void whatAddsNothingAndSaysNothing()
    {
        QFETCH(QString, answer);
        SoundRig rig;
        const QString listed = rig.file("siren.mp3");
        // Added through the notifier, without the dialog, so that the rows start with one file in
        // the list.
        QVERIFY(rig.settings().addCustomSound(listed));
        // Makes a folder whose name ends like a sound file, and with it the sub folder that the
        // road row steps into and out of.
        QVERIFY(QDir(rig.dir.path()).mkpath("sub/box.mp3"));
        // Stays empty for the first row, which is how a closed dialog answers.
        std::optional<QUrl> url;
        if (answer == "listed")
            url = QUrl::fromLocalFile(listed);
        else if (answer == "road")
            url = QUrl::fromLocalFile(rig.dir.path() + "/sub/../siren.mp3");
        else if (answer == "folder" || answer == "absent")
            url = QUrl::fromLocalFile(
                rig.dir.filePath(answer == "folder" ? "sub/box.mp3" : "gone.mp3"));
        else if (!answer.isEmpty())
            url = QUrl(answer);
        const std::optional<CustomSoundRefused> refused = rig.pick(url);
        const bool notAudio = answer == "folder" || answer == "absent";
        QCOMPARE(refused.has_value(), notAudio);
        if (refused)
            QCOMPARE(refused->reason(), CustomSoundRefused::Reason::notAudio);
        // One entry and no more: the path through sub/.. is recognised as the file listed already.
        QCOMPARE(rig.state().customSounds, QStringList{listed});
    }

    // "../" in a chosen path is resolved: the list keeps one absolute path for the file.
    void aPathWithParentStepsIsKeptResolved()
    {
        SoundRig rig;
        const QString path = rig.file("siren.mp3");
        // The folder has to exist for the path that leads through it to be valid on disk.
        QVERIFY(QDir(rig.dir.path()).mkpath("deeper"));
        QVERIFY(!rig.pick(QUrl::fromLocalFile(rig.dir.path() + "/deeper/../siren.mp3")));
        QCOMPARE(rig.state().customSounds, QStringList{path});
        QVERIFY(!rig.state().customSounds.first().contains(".."));
    }

    // Five files is the limit, and it is checked before the operator is asked to choose, so no
    // choice is made in vain.
    void aSixthFileIsRefusedWithoutOpeningTheDialog()
    {
        SoundRig rig;
        QStringList five;
        for (int n = 1; n <= 5; ++n) {
            five << rig.file(QStringLiteral("s%1.mp3").arg(n));
            QVERIFY(!rig.pick(QUrl::fromLocalFile(five.last())));
        }
        QCOMPARE(rig.state().customSounds, five);
        // Counted after the five picks that did open the dialog; the sixth must leave the number
        // as it is.
        const qsizetype opened = rig.dialog->calls.size();

        const QString sixth = rig.file("s6.mp3");
        const std::optional<CustomSoundRefused> refused = rig.pick(QUrl::fromLocalFile(sixth));
        QVERIFY(refused);
        QCOMPARE(refused->reason(), CustomSoundRefused::Reason::listFull);
        QCOMPARE(refused->message(), QString("Можно добавить не больше 5 аудиозаписей."));
        QCOMPARE(rig.dialog->calls.size(), opened);
        // The notifier keeps the limit by itself, so a caller that does not come through the
        // picker cannot exceed it either.
        QVERIFY(!rig.settings().addCustomSound(sixth));
        QCOMPARE(rig.prefs->getStringList(prefkeys::customSounds), std::optional(five));
    }

    void removingAFileFallsTheChoiceBackOnlyWhenItWasChosen_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("after");
        QTest::newRow("the chosen file") << "/a/one.mp3"
                                         << "sound_1";
        QTest::newRow("another file chosen") << "/a/two.mp3"
                                             << "/a/two.mp3";
        QTest::newRow("a built-in sound chosen") << "sound_4"
                                                 << "sound_4";
    }
    // The files exist neither on disk nor in the engine: removing works on the list and the choice
    // alone. Only when the removed path was the chosen one does the choice become sound_1.
    void removingAFileFallsTheChoiceBackOnlyWhenItWasChosen()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, after);
        SoundRig rig({{prefkeys::customSounds, QStringList{"/a/one.mp3", "/a/two.mp3"}},
                      {prefkeys::sound, chosen}});
        rig.settings().removeCustomSound("/a/one.mp3");
        QCOMPARE(rig.state().customSounds, QStringList{"/a/two.mp3"});
        QCOMPARE(rig.state().sound, after);
        // The choice has to change in the store as well, or the removed path would be chosen again
        // at the next start.
        QCOMPARE(rig.prefs->getString(prefkeys::sound), std::optional(after));
        QCOMPARE(rig.prefs->getStringList(prefkeys::customSounds),
                 std::optional(QStringList{"/a/two.mp3"}));
    }

    // A hand-edited file: the list is read as the console could have written it.
    void aStoredListIsReadWithinItsRules()
    {
        // Empty, blank and repeated entries go first and the cut to five comes after. Nine entries
        // leave six paths, of which /a/6.mp3 is dropped. Cutting first would leave just /a/1.mp3
        // and /a/2.mp3. That no such files exist does not matter at this point.
        SoundRig rig(
            {{prefkeys::customSounds, QStringList{"/a/1.mp3", "", "/a/1.mp3", "/a/2.mp3", "  ",
                                                  "/a/3.mp3", "/a/4.mp3", "/a/5.mp3", "/a/6.mp3"}},
             {prefkeys::sound, QString()}});
        QCOMPARE(rig.state().customSounds,
                 QStringList({"/a/1.mp3", "/a/2.mp3", "/a/3.mp3", "/a/4.mp3", "/a/5.mp3"}));
        // An empty stored choice is read as the first built-in sound.
        QCOMPARE(rig.state().sound, QString("sound_1"));
    }

    // The chosen own file must never leave the alarm silent: gone from disk after it was
    // picked and played, or never decodable, the alarm sounds the notification instead.
    void aChosenFileThatCannotPlayFallsBackToTheNotification_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted after it played") << true;
        QTest::newRow("no longer decodable") << false;
    }
    void aChosenFileThatCannotPlayFallsBackToTheNotification()
    {
        QFETCH(bool, deleted);
        SoundRig rig;
        const QString path = rig.file("siren.mp3");
        QVERIFY(!rig.pick(QUrl::fromLocalFile(path)));
        rig.settings().selectAlarmSound(path);
        AlarmSoundController& alarm = rig.scope->notifier(alarmSoundProvider);
        // Shows that the file did play, and leaves it loaded in the engine's current session.
        QVERIFY(await(alarm.play()));
        QCOMPARE(rig.engine->soundingPath(), path);
        alarm.stop();

        // The session that loaded the file stays open in this branch, so a sound loaded earlier
        // must not be played in place of the missing file.
        if (deleted) {
            QVERIFY(QFile::remove(path));
            rig.engine->files.remove(path);
        } else {
            rig.engine->unreadable << path;
            // A new session of the engine, with nothing loaded.
            rig.scope->read(soundServiceProvider).dispose();
        }
        QFuture<bool> played = alarm.play();
        QVERIFY(await(played));
        // The answer is true because the alarm is heard, even if not with the chosen sound.
        QVERIFY(played.result());
        QCOMPARE(rig.engine->soundingPath(), notificationSound);
        QVERIFY(rig.engine->sounding().first().looping);
        // The fallback serves this play alone; the operator's choice stays as it was set.
        QCOMPARE(rig.state().sound, path);
    }

    // A preview has one sound at a time. Pressing another sound moves it there, and pressing the
    // same one again stops it.
    void aPreviewPlaysOnceAndASecondPressStopsIt()
    {
        SoundRig rig;
        const QString own = rig.file("siren.mp3");
        // Uses the scope's own sound service, so its voices appear in the same fake engine as the
        // alarm's.
        SoundPreview preview(rig.scope->read(soundServiceProvider));
        int changes = 0;
        preview.onChanged([&changes] { ++changes; });

        QFuture<SoundPreview::Outcome> first = preview.toggle("sound_7");
        QVERIFY(await(first));
        QCOMPARE(first.result(), SoundPreview::Outcome::playing);
        QCOMPARE(rig.engine->soundingPath(), QString("assets/sounds/sound_7.mp3"));
        // Unlike an alarm, a preview does not loop.
        QCOMPARE(rig.engine->sounding().first().looping, false);
        QCOMPARE(rig.engine->sounding().first().volume, 1.0);
        QCOMPARE(preview.previewKey(), std::optional<QString>("sound_7"));

        // The first sound is still playing at this point, so this press has to stop it before the
        // own file starts.
        QFuture<SoundPreview::Outcome> second = preview.toggle(own);
        QVERIFY(await(second));
        QCOMPARE(second.result(), SoundPreview::Outcome::playing);
        QCOMPARE(rig.engine->soundingPath(), own);

        QFuture<SoundPreview::Outcome> again = preview.toggle(own);
        QVERIFY(await(again));
        QCOMPARE(again.result(), SoundPreview::Outcome::stopped);
        QVERIFY(!rig.engine->isSounding());
        QCOMPARE(preview.previewKey(), std::nullopt);
        // On, off for the move, on again, off.
        QCOMPARE(changes, 4);
    }

    void aPreviewThatCannotPlayPreviewsNothing_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::newRow("a missing file") << "/nowhere/siren.mp3";
        QTest::newRow("an undecodable asset") << "sound_2";
    }
    // Where the alarm would fall back to the notification, a preview answers unavailable and stays
    // silent, so the operator learns that this very sound does not play.
    void aPreviewThatCannotPlayPreviewsNothing()
    {
        QFETCH(QString, sound);
        SoundRig rig;
        // Spoils the asset for the second row; the path in the first row was never given to the
        // engine.
        rig.engine->unreadable << "assets/sounds/sound_2.mp3";
        SoundPreview preview(rig.scope->read(soundServiceProvider));
        QFuture<SoundPreview::Outcome> done = preview.toggle(sound);
        QVERIFY(await(done));
        QCOMPARE(done.result(), SoundPreview::Outcome::unavailable);
        QCOMPARE(preview.previewKey(), std::nullopt);
        QVERIFY(!rig.engine->isSounding());
    }

    // A voice that arrives after its preview was stopped, or after the preview went, is
    // stopped rather than left sounding.
    void aLateVoiceIsStopped_data()
    {
        QTest::addColumn<bool>("previewGoes");
        QTest::newRow("stopped while loading") << false;
        QTest::newRow("gone while loading") << true;
    }
    // The load outlives the stop, and in one row the preview object itself, so what follows the
    // load must not rely on the preview being there.
    void aLateVoiceIsStopped()
    {
        QFETCH(bool, previewGoes);
        SoundRig rig;
        rig.engine->holdLoads = true;
        auto preview = std::make_unique<SoundPreview>(rig.scope->read(soundServiceProvider));
        QFuture<SoundPreview::Outcome> done = preview->toggle("sound_5");
        // Waits until the load has reached the engine. Stopping any earlier could prevent it, and
        // no voice would then arrive late.
        QVERIFY(awaitUntil([&] { return rig.engine->heldLoads() == 1; }));
        if (previewGoes)
            preview.reset();
        else
            preview->stop();
        rig.engine->releaseLoads();
        // The future still has to finish after its preview is destroyed, or a caller waiting on it
        // would hang.
        QVERIFY(await(done));
        QCOMPARE(done.result(), SoundPreview::Outcome::stopped);
        QVERIFY(!rig.engine->isSounding());
        // Null in the row where the preview was destroyed, which leaves no key to ask for.
        if (preview)
            QCOMPARE(preview->previewKey(), std::nullopt);
    }
};

ZT_TEST_MAIN(CustomSoundsTest)
#include "CustomSoundsTest.moc"
