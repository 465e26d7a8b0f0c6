/*
 * Works the alarm sound settings as a user would, through the panel of own sounds, the sound
 * chooser and the volume slider, with a recorded engine and file dialog behind them. Each test
 * opens its widgets on a frame's window, presses their buttons or keys, and then compares three
 * places that must agree: what the widgets show, the state in the scope, and what was written to
 * the preference store. Some results arrive only after the event loop has run, so the tests wait
 * for a condition there; where an effect has to be immediate they check without waiting.
 */
#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceKeys.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/MonitoringKeys.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/widgets/AlarmSoundsDialog.h"
#include "areas/monitoring/widgets/AlarmVolumeControl.h"
#include "areas/monitoring/widgets/CustomSoundRow.h"
#include "areas/monitoring/widgets/CustomSoundsPanel.h"
#include "areas/monitoring/widgets/SoundOptionRow.h"
#include "areas/monitoring/widgets/SoundPlayButton.h"
#include "kit/components/CustomSoundsSection.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/SettingsPanel.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeFileOpenDialog.h"
#include "support/FakeSoundEngine.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QSlider>

using namespace zt;
using namespace zt::testing;

namespace soundsettings {

// The recorded sound and file dialog, and fake time.
struct RecordedDesktop
{
    std::shared_ptr<FakeSoundEngine> sound = std::make_shared<FakeSoundEngine>();
    std::shared_ptr<FakeFileOpenDialog> files = std::make_shared<FakeFileOpenDialog>();
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
};

// A window over a root scope with the recorded desktop and preferences in memory, in English;
// own files are real files in a folder of their own, 75 s long to the engine.
struct SettingsFrame
{
    explicit SettingsFrame(PreferenceMap entries = {})
        : prefs(PreferenceStore::inMemory(std::move(entries))),
          scope(std::make_unique<ProviderScope>(
              QList<ProviderOverride>{preferenceStoreProvider.overrideWithValue(prefs),
                                      audioEngineProvider.overrideWithValue(desktop.sound),
                                      fileOpenDialogProvider.overrideWithValue(desktop.files),
                                      timeSourceProvider.overrideWithValue(desktop.time)}))
    {
        // The current texts are kept outside the frame, so the destructor sets Russian again for
        // whatever runs next.
        setCurrentTexts(AppTextsEn);
        window.resize(1000, 820);
        window.show();
    }
    ~SettingsFrame()
    {
        // The panels and dialogs are deleted while the scope they were opened with is still alive
        // and before the language changes under them. findChildren returns a list of its own, so
        // deleting inside the loop does not disturb it.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete child;
        setCurrentTexts(AppTextsRu);
    }

    // Makes a sound that exists both on disk and for the engine, under the same cleaned path. The
    // 75,000 ms given to the engine are what a row shows as 01:15. A path that was not made here
    // is unknown to both.
    QString file(const QString& name)
    {
        const QString path = QDir::cleanPath(dir.filePath(name));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write("ID3") != 3)
            qFatal("could not write a test sound");
        desktop.sound->files << path;
        desktop.sound->lengths.insert(path, 75'000);
        return path;
    }

    // Null both when there is no such widget and when there are several, so a panel opened twice
    // fails a test just as one that never opened does.
    template <class T> T* only()
    {
        const QList<T*> found = childrenOf<T>(&window);
        return found.size() == 1 ? found.first() : nullptr;
    }
    QStringList toasts()
    {
        QStringList out;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            out << toast->card()->text();
        return out;
    }
    // Refers to the state held by the scope. A test that needs an earlier value has to copy it
    // before changing anything.
    const MonitoringPrefs& state() { return scope->read(monitoringPrefsProvider); }

    // The order of these members matters: the scope is built from desktop and prefs, so both come
    // first. The window is last and is therefore destroyed before the scope.
    RecordedDesktop desktop;
    QTemporaryDir dir;
    std::shared_ptr<PreferenceStore> prefs;
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
};

// Joins name and detail for each row, so one comparison covers the number of rows, their order and
// both texts.
QStringList rowsOf(const CustomSoundsPanel& panel)
{
    QStringList out;
    for (CustomSoundRow* row : panel.rows())
        out << row->nameText() + " | " + row->detailText();
    return out;
}

// Lists the built-in sounds first and the own ones after them, so with ten built-in sounds the
// first own file is at index 10.
QStringList playIcons(const AlarmSoundsDialog& dialog)
{
    QStringList out;
    for (const QList<SoundOptionRow*>* rows : {&dialog.systemRows(), &dialog.customRows()}) {
        for (SoundOptionRow* row : *rows)
            out << (row->playButton()->isStopShown() ? "stop" : "play");
    }
    return out;
}

} // namespace soundsettings

using namespace soundsettings;

class AlarmSoundSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two own files, one of them gone from disk: each row names its file, the one there shows
    // its length, the gone one "File not found"; the counter reads in each language.
    void theOwnSoundsPanelWithTwoFiles_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("missing");
        QTest::newRow("en") << int(AppLocale::en) << "Added 2 of 5"
                            << "File not found";
        QTest::newRow("ru") << int(AppLocale::ru) << "Добавлено 2 из 5"
                            << "Файл не найден";
        QTest::newRow("kk") << int(AppLocale::kk) << "5 ішінен 2 қосылды"
                            << "Файл табылмады";
    }
    void theOwnSoundsPanelWithTwoFiles()
    {
        QFETCH(int, locale);
        QFETCH(QString, counter);
        QFETCH(QString, missing);
        SettingsFrame f;
        const QString siren = f.file("ночная сирена.mp3");
        // Only the path is made; no file is written and the engine is not told of it, which makes
        // this the missing one.
        const QString gone = f.dir.filePath("gone.wav");
        QVERIFY(f.scope->notifier(monitoringPrefsProvider).addCustomSound(siren));
        QVERIFY(f.scope->notifier(monitoringPrefsProvider).addCustomSound(gone));
        // Comes after the frame, whose constructor sets English, and before the panel is opened.
        setCurrentTexts(appTextsFor(AppLocale(locale)));

        CustomSoundsPanel* panel = CustomSoundsPanel::open(&f.window, *f.scope);
        QVERIFY(panel);
        // A row shows a dash until its length is known. value(0) gives null for an empty list, so
        // the condition is also sound before there are any rows.
        QVERIFY(awaitUntil([panel] {
            return panel->rows().value(0) && panel->rows().first()->detailText() != "—";
        }));
        QCOMPARE(rowsOf(*panel),
                 QStringList({"ночная сирена.mp3 | 01:15", "gone.wav | " + missing}));
        QVERIFY(!panel->rows().first()->isMissing());
        QVERIFY(panel->rows().last()->isMissing());
        QCOMPARE(panel->counterText(), counter);
        // The empty section exists only while there are no own sounds; here the pointer must be
        // null.
        QVERIFY(!panel->emptySection());
        QVERIFY(panel->card()->height() <= SettingsPanel::kMaxHeight);

        // Its play button plays the file once, at full volume.
        panel->rows().first()->playButton()->press();
        QVERIFY(awaitUntil([&f] { return f.desktop.sound->isSounding(); }));
        QCOMPARE(f.desktop.sound->soundingPath(), siren);
        QVERIFY(!f.desktop.sound->sounding().first().looping);

        // Escape closes it.
        QTest::keyClick(panel, Qt::Key_Escape);
        // The panel may leave the window later than the key press returns, so its removal is
        // awaited.
        QVERIFY(awaitUntil([&f] { return !f.only<CustomSoundsPanel>(); }));
    }

    void deletingTheChosenFileFallsBackToTheFirstSound()
    {
        SettingsFrame f;
        const QString one = f.file("one.mp3");
        const QString two = f.file("two.ogg");
        MonitoringPrefsNotifier& settings = f.scope->notifier(monitoringPrefsProvider);
        QVERIFY(settings.addCustomSound(one));
        QVERIFY(settings.addCustomSound(two));
        // The file about to be deleted is made the chosen one; otherwise the deletion would have
        // no choice to replace.
        settings.selectAlarmSound(one);
        CustomSoundsPanel* panel = CustomSoundsPanel::open(&f.window, *f.scope);

        panel->rows().first()->deleteButton()->press();
        QCOMPARE(f.state().customSounds, QStringList{two});
        // The fallback has to reach both the state and the store, or the deleted file would be the
        // chosen sound again when the preferences are next read.
        QCOMPARE(f.state().sound, QString("sound_1"));
        QCOMPARE(f.prefs->getString(prefkeys::sound), std::optional<QString>("sound_1"));
        QCOMPARE(panel->rows().size(), 1);
        QCOMPARE(panel->counterText(), QString("Added 1 of 5"));
        // The file itself stays where it is.
        QVERIFY(QFile::exists(one));

        // The rows are asked for again because the first deletion changed them; the first row is
        // now two.ogg.
        panel->rows().first()->deleteButton()->press();
        QVERIFY(panel->rows().isEmpty());
        // With the last file gone the empty section comes back, and the counter is blank instead
        // of reading 0 of 5.
        QVERIFY(panel->emptySection());
        QCOMPARE(panel->counterText(), QString());
    }

    // "Add audio" through the recorded file dialog: what is added shows at once in the panel
    // and in the chooser under it; what is refused is told in a toast.
    void addingAFileThroughTheDialog_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("listedBefore");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("dialogCalls");
        // An empty picked name means the file dialog gave nothing back, and an empty toast means
        // none may appear. The number of dialog calls tells when a refusal happens: a sixth file
        // is refused before the dialog opens, a wrong type only after a file was picked.
        QTest::newRow("an audio file") << "siren.mp3" << 0 << "" << 1;
        QTest::newRow("a sixth file")
            << "siren.mp3" << 5 << "You cannot add more than 5 audio files." << 0;
        QTest::newRow("not audio")
            << "notes.txt" << 0 << "Choose an MP3, WAV or OGG audio file." << 1;
        QTest::newRow("nothing chosen") << "" << 0 << "" << 1;
    }
    void addingAFileThroughTheDialog()
    {
        QFETCH(QString, picked);
        QFETCH(int, listedBefore);
        QFETCH(QString, toast);
        QFETCH(int, dialogCalls);
        SettingsFrame f;
        for (int n = 0; n < listedBefore; ++n)
            f.scope->notifier(monitoringPrefsProvider)
                .addCustomSound(f.file(QStringLiteral("s%1.mp3").arg(n)));
        // A copy taken before the dialog is used, so that a refused file can be shown to have left
        // the list as it was.
        const QStringList before = f.state().customSounds;
        QString path;
        if (!picked.isEmpty()) {
            // notes.txt gets the same content and the same length in the engine as the sounds do,
            // so only its name sets it apart.
            path = f.file(picked);
            f.desktop.files->answers = {QUrl::fromLocalFile(path)};
        }

        // The future is not awaited, as the chooser stays open under the panel for the whole test
        // and its rows are compared at the end.
        const QFuture<std::optional<QString>> chooser =
            AlarmSoundsDialog::ask(&f.window, *f.scope, "Alert sound", "sound_1");
        auto* dialog = f.only<AlarmSoundsDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->customRows().size(), listedBefore);
        dialog->uploadButton()->press();
        CustomSoundsPanel* panel = f.only<CustomSoundsPanel>();
        QVERIFY(panel);
        // The button for adding sits in the empty section while there are no files, and in the
        // panel itself once there are some.
        if (listedBefore == 0)
            panel->emptySection()->addButton()->press();
        else
            panel->addButton()->press();
        // For the sixth file this holds at once, since no call is expected. The zero wait after it
        // lets events already queued run, so the answer of the dialog has been handled before the
        // checks.
        QVERIFY(awaitUntil([&] { return f.desktop.files->calls.size() == dialogCalls; }));
        QTest::qWait(0);

        // A file counts as added only when one was picked and no toast is expected; a dialog
        // closed without a choice changes nothing and says nothing.
        const bool added = toast.isEmpty() && !picked.isEmpty();
        QCOMPARE(f.state().customSounds, added ? before + QStringList{path} : before);
        QCOMPARE(f.toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
        QCOMPARE(panel->rows().size(), f.state().customSounds.size());
        QCOMPARE(dialog->customRows().size(), f.state().customSounds.size());
        if (added)
            QCOMPARE(dialog->customRows().last()->labelText(), picked);
        if (dialogCalls)
            QCOMPARE(f.desktop.files->calls.first().title, QString("Choose an audio file"));
    }

    // "Save" is pressable only while another sound than the one the chooser began with is
    // selected; it answers that sound and keeps it, and closing answers nothing.
    void theChooserAnswersOnlyAChangedChoice_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("escape");
        // Empty for none.
        QTest::addColumn<QString>("answered");
        QTest::newRow("another sound") << QStringList{"sound_3"} << false << "sound_3";
        // Here another sound was selected on the way, yet the last selection equals the first, so
        // there is nothing to save.
        QTest::newRow("back to the first") << QStringList{"sound_3", "sound_1"} << false << "";
        QTest::newRow("closed with Escape") << QStringList{"sound_3"} << true << "";
    }
    void theChooserAnswersOnlyAChangedChoice()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, escape);
        QFETCH(QString, answered);
        const std::optional<QString> answer =
            answered.isEmpty() ? std::nullopt : std::optional(answered);
        SettingsFrame f;
        // Unlike the bare chooser, this call also stores the answer, so the future is awaited
        // before the state and the store are read.
        const QFuture<void> picking = pickIncidentAlertSound(&f.window, *f.scope);
        auto* dialog = f.only<AlarmSoundsDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->panel()->title(), QString("Alert sound"));
        QCOMPARE(dialog->systemRows().size(), 10);
        QCOMPARE(dialog->systemRows().at(9)->labelText(), QString("Sound 10"));
        QVERIFY(dialog->customRows().isEmpty());
        // The preferences start out empty, so the chooser begins with sound_1.
        QVERIFY(dialog->systemRows().first()->isSelected());
        PrimaryActionButton* save = dialog->panel()->primaryButton();
        QVERIFY(!save->isPressable());

        for (const QString& key : selected) {
            // The number follows the six characters of "sound_", and rows count from zero:
            // "sound_3" gives 3 and so row 2.
            const int at = key.mid(6).toInt() - 1;
            dialog->systemRows().at(at)->press();
        }
        QCOMPARE(save->isPressable(), selected.last() != "sound_1");
        // Three ways out: Escape, the save button when an answer is expected, and the close button
        // when the selection is back where it began.
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (answer)
            save->press();
        else
            dialog->panel()->closeButton()->press();
        QVERIFY(await(picking));
        QCOMPARE(f.state().sound, answer.value_or("sound_1"));
        // Without an answer the store must still hold no value. The sound_1 in the state is then
        // the default and not something that was written.
        QCOMPARE(f.prefs->getString(prefkeys::sound), answer);
    }

    // One preview at a time: another row's button moves it, the previewed row's button stops
    // it, a sound that cannot play is told, and closing the chooser stops what sounds.
    void previewsInTheChooser()
    {
        SettingsFrame f;
        const QString gone = f.dir.filePath("gone.mp3");
        f.scope->notifier(monitoringPrefsProvider).addCustomSound(gone);
        AlarmSoundsDialog::ask(&f.window, *f.scope, "Alert sound", "sound_1");
        auto* dialog = f.only<AlarmSoundsDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->customRows().size(), 1);
        // Ten built-in sounds and the one own file make eleven buttons, all showing play at first.
        // The expected list is changed along with each press below.
        QStringList icons(11, "play");

        dialog->systemRows().at(1)->playButton()->press();
        QVERIFY(awaitUntil([&] { return f.desktop.sound->isSounding(); }));
        icons[1] = "stop";
        QCOMPARE(playIcons(*dialog), icons);
        QCOMPARE(f.desktop.sound->soundingPath(), QString("assets/sounds/sound_2.mp3"));

        dialog->systemRows().at(2)->playButton()->press();
        // Waiting for any sound would succeed at once, because the previous preview may still be
        // sounding; the path tells that the new one has taken over.
        QVERIFY(
            awaitUntil([&] { return f.desktop.sound->soundingPath().endsWith("sound_3.mp3"); }));
        icons[1] = "play";
        icons[2] = "stop";
        QCOMPARE(playIcons(*dialog), icons);

        dialog->systemRows().at(2)->playButton()->press();
        // Stopping is checked without a wait, so the engine must be silent by the time the press
        // returns.
        QVERIFY(!f.desktop.sound->isSounding());
        QCOMPARE(playIcons(*dialog), QStringList(11, "play"));
        // Previewing chose nothing.
        QVERIFY(!dialog->panel()->primaryButton()->isPressable());

        // The file was never written and the engine does not know it, so the preview fails: a
        // toast tells it and the button goes back to play.
        dialog->customRows().first()->playButton()->press();
        QVERIFY(awaitUntil([&] { return !f.toasts().isEmpty(); }));
        QCOMPARE(f.toasts(), QStringList{"The sound file is unavailable."});
        QCOMPARE(playIcons(*dialog), QStringList(11, "play"));
        QCOMPARE(dialog->customRows().first()->lengthText(), QString("—"));

        // The failed preview left silence, so another one is started to give Escape something to
        // stop.
        dialog->systemRows().at(4)->playButton()->press();
        QVERIFY(awaitUntil([&] { return f.desktop.sound->isSounding(); }));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!f.desktop.sound->isSounding());
    }

    // The account menu's slider acts on the alarm while it sounds, and follows the volume.
    void theVolumeSliderActsOnASoundingAlarm()
    {
        SettingsFrame f;
        const QString siren = f.file("siren.mp3");
        f.scope->notifier(monitoringPrefsProvider).selectAlarmSound(siren);
        // The window is the parent, so the frame's destructor deletes the control while the scope
        // it uses still exists.
        auto* control = new AlarmVolumeControl(*f.scope, &f.window);
        control->show();
        QCOMPARE(control->width(), AlarmVolumeControl::kWidth);
        // No volume is stored yet, and the slider then stands at full volume.
        QCOMPARE(control->slider()->value(), 100);
        AlarmSoundController& alarm = f.scope->notifier(alarmSoundProvider);
        QVERIFY(await(alarm.play()));
        QCOMPARE(f.desktop.sound->soundingPath(), siren);

        control->slider()->setValue(0);
        QVERIFY(!f.desktop.sound->isSounding());
        // At volume zero the voice is stopped but the alarm still counts as playing. That is what
        // lets it sound again once the volume is raised.
        QVERIFY(alarm.isPlaying());
        QCOMPARE(f.prefs->getDouble(prefkeys::audioVolume), std::optional(0.0));

        control->slider()->setFocus();
        QTest::keyClick(control->slider(), Qt::Key_PageUp);
        // The size of a page step is not assumed: the value is read back from the slider, and the
        // engine and the store are compared with it.
        const double up = control->slider()->value() / 100.0;
        QVERIFY(up > 0);
        // Raising the volume from zero has to start a new voice, which takes a turn of the event
        // loop; changing the volume of a sounding voice further down is checked at once.
        QVERIFY(awaitUntil([&] { return f.desktop.sound->isSounding(); }));
        QCOMPARE(f.desktop.sound->soundingPath(), siren);
        QCOMPARE(f.desktop.sound->sounding().first().volume, up);
        QCOMPARE(f.prefs->getDouble(prefkeys::audioVolume), std::optional(up));

        // The other direction: a volume set on the controller moves the slider, 0.3 becoming 30,
        // and also reaches the voice already sounding.
        alarm.setVolume(0.3);
        QCOMPARE(control->slider()->value(), 30);
        QCOMPARE(f.desktop.sound->sounding().first().volume, 0.3);
    }
};

ZT_TEST_MAIN(AlarmSoundSettingsTest)
#include "AlarmSoundSettingsTest.moc"
