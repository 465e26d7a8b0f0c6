/*
 * Drives the outputs panel and the dialogs it opens as a user would, then checks both the widgets
 * and the requests that reached the test server. PanelSession gives each test its own signed-in
 * session and window, and the panel is built inside that window. A test that needs a special
 * answer queues it before the request that should take it; otherwise the double replies from its
 * own demo data. Loads and saves finish in the event loop, so a wait with awaitUntil comes before
 * a check that depends on a reply.
 */
#include "areas/devices/widgets/settings/OutputsPanel.h"
#include "areas/devices/settings/OpvRestoreNotifier.h"
#include "areas/devices/settings/OutputsNotifier.h"
#include "areas/devices/widgets/settings/ArmedConfigNotice.h"
#include "areas/devices/widgets/settings/CutoffTimerCard.h"
#include "areas/devices/widgets/settings/OpvRestoreDialog.h"
#include "areas/devices/widgets/settings/OutputEditor.h"
#include "areas/devices/widgets/settings/OutputFormBlocks.h"
#include "areas/devices/widgets/settings/OutputGroupsSelector.h"
#include "areas/devices/widgets/settings/OutputSaveBar.h"
#include "areas/devices/widgets/settings/OutputTile.h"
#include "areas/devices/widgets/settings/OutputsStatusViews.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "devserver/DemoDeviceSettings.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceSettings;

// Test tables keep their cells as Qt metatypes, so the enum is declared here, at global scope,
// before emptyAndFailedLists uses it as a column.
Q_DECLARE_METATYPE(SettingsBody)

namespace outputs_panel_test {

const QString kPharmacy = QStringLiteral("n-20");
// Queued replies are matched by this full path, while requestsTo is given the part from "noda/"
// on. The id is written out in both forms, so a change of kPharmacy has to reach them all.
const QString kOutputsPath = QStringLiteral("/api/v1/noda/n-20/outputs");

// The owner signed in on the double, in English, with a window of the smallest screen.
struct PanelSession
{
    // Declared before the window on purpose: members are destroyed in reverse order, so the window
    // and the panels it owns go first, while the scope they were given still exists.
    SignedIn session{{.login = kDispatcher}};
    QWidget window;

    PanelSession()
    {
        // The expected strings below are English, so the texts are switched before a panel is
        // built.
        setCurrentTexts(AppTextsEn);
        window.resize(1366, 768);
        // A child counts as visible only when its window is shown, and several tests check
        // isVisible().
        window.show();
    }
    // Puts the Russian texts back so that the English ones do not carry over into the next test.
    // This body runs before the window and session are destroyed.
    ~PanelSession() { setCurrentTexts(AppTextsRu); }

    ProviderScope& scope() { return *session.scope; }
    DemoDeviceSettings& settings() { return session.service.service().area<DemoDeviceSettings>(); }

    // Returns at once, with the first load still running. The window owns the panel, so callers do
    // not delete it. A child added to a window that is already shown stays hidden until its own
    // show().
    OutputsPanel* panel(bool armed = false)
    {
        auto* shown = new OutputsPanel(scope(), kPharmacy, armed, &window);
        shown->setGeometry(0, 0, 760, 700);
        shown->show();
        return shown;
    }
    // Waits for the list so that tiles() can be read straight away. A test whose first load is
    // meant to end as empty or failed uses panel() instead, because content would not appear.
    OutputsPanel* loadedPanel(bool armed = false)
    {
        OutputsPanel* shown = panel(armed);
        awaitUntil([shown] { return shown->shownBody() == SettingsBody::content; });
        return shown;
    }
};

// Finds an open dialog by its C++ type among all descendants of the window. Widgets that were
// hidden are skipped, so a dialog that is closed but not yet deleted does not count. With several
// matches the last one found wins, and with none the result is null.
template <class T> T* shownOver(QWidget& window)
{
    T* found = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* typed = dynamic_cast<T*>(child); typed && !child->isHidden())
            found = typed;
    }
    return found;
}

// Callers compare the whole list, so an extra toast fails a test just as a missing one does.
QStringList toastTexts(QWidget& window)
{
    QStringList texts;
    for (ToastEntry* toast : ToastEntry::toastsOn(&window))
        texts.append(toast->card()->text());
    return texts;
}

OutputTile* tileTitled(OutputsPanel& panel, const QString& title)
{
    for (OutputTile* tile : panel.tiles()) {
        if (tile->title() == title)
            return tile;
    }
    return nullptr;
}

// Pickers are found by object name, "picker:" plus the label. The result is null while the form
// has no such picker, which lets a test wait for one to appear.
QComboBox* pickerOf(QWidget& dialog, const QString& label)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("picker:") + label);
}

// Acts as a user's choice. QComboBox does not emit activated when the index is set by code, so the
// signal is sent by hand after the index is in place. An unknown text stops here, before index -1
// could clear the selection.
void choose(QComboBox* box, const QString& text)
{
    const int at = box->findText(text);
    QVERIFY2(at >= 0, qPrintable(text));
    box->setCurrentIndex(at);
    box->activated(at);
}

} // namespace outputs_panel_test

using namespace outputs_panel_test;

// The outputs section over the double: the list, its armed, empty, failed and refreshing
// forms, the editor of each kind and the OPV dialog, over real sockets.
class OutputsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theListShowsEachKind()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        QCOMPARE(panel->tiles().size(), 7);
        QStringList titles;
        for (OutputTile* tile : panel->tiles())
            titles << tile->title() + " / " + tile->subtitle();
        // The order matters beyond this test: others reach tiles by position, such as 1 for "Event
        // 9", 3 for the lamp, 5 for START and last() for OPV. Reordered demo data would send them
        // to another kind.
        QCOMPARE(titles, (QStringList{"Output 1 / Alarm", "Output 2 / Event 9", "Output 3 / Fire",
                                      "Lamp / Partition binding", "Siren / Partition binding",
                                      "START output / Release (OPV mirror)",
                                      "OPV - notification release / Release (OPV mirror)"}));
        OutputTile* opv = panel->tiles().last();
        QCOMPARE(opv->cutoffLine(), QString("15 min"));
        QCOMPARE(labelColour(opv->cutoffLabel()), QColor(0xF5, 0x9E, 0x0B));
        QCOMPARE(panel->tiles().at(1)->groupsLine(), QString("Groups: 1, 2"));
        QCOMPARE(panel->tiles().at(2)->groupsLine(), QString());
        QVERIFY(!panel->armedNotice());
        QVERIFY(panel->tiles().first()->isPressable());
        QVERIFY(panel->tiles().first()->editButton()->isPressable());
    }

    // Armed: the notice, no tap and a greyed "Edit"; the refresh is still offered.
    void anArmedObjectIsReadOnly()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel(true);
        QVERIFY(panel->armedNotice() && panel->armedNotice()->isVisible());
        QCOMPARE(panel->armedNotice()->text(),
                 QString("This object is armed. Configuration changes are unavailable until it "
                         "is disarmed."));
        for (OutputTile* tile : panel->tiles()) {
            QVERIFY(!tile->isPressable());
            QVERIFY(!tile->editButton()->isPressable());
        }
        // A real mouse click and not press(), so the event takes the same path as a user's tap and
        // must still open nothing.
        QTest::mouseClick(panel->tiles().first(), Qt::LeftButton);
        QVERIFY(!shownOver<OutputEditor>(open.window));
        QVERIFY(panel->refreshButton()->isOffered());
    }

    void emptyAndFailedLists_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<SettingsBody>("body");
        QTest::newRow("no outputs") << CannedReply::envelope(QJsonArray{}) << SettingsBody::empty;
        // A 200 reply with a plain object in place of the envelope counts as an empty list, not as
        // a failure, so no retry is offered.
        QTest::newRow("an object without data")
            << CannedReply::json(200, QJsonObject{{"items", QJsonArray{}}}) << SettingsBody::empty;
        QTest::newRow("a refusal") << CannedReply::json(403, QJsonObject{}) << SettingsBody::retry;
        QTest::newRow("a server failure")
            << CannedReply::json(500, QJsonObject{}) << SettingsBody::retry;
    }
    void emptyAndFailedLists()
    {
        QFETCH(CannedReply, reply);
        QFETCH(SettingsBody, body);
        PanelSession open;
        // Queued before the panel exists, because the panel's first load has to be the request
        // that takes this reply.
        open.session.service.server().enqueue("GET", kOutputsPath, reply);
        OutputsPanel* panel = open.panel();
        // The event loop has not run since the panel was built, so no reply can have been handled
        // and the progress form must still be there.
        QCOMPARE(panel->shownBody(), SettingsBody::progress);
        QVERIFY(awaitUntil([&] { return panel->shownBody() == body; }));
        if (body == SettingsBody::empty) {
            auto* empty = dynamic_cast<OutputsEmptyView*>(panel->body());
            QVERIFY(empty);
            QCOMPARE(empty->text(), QString("No outputs found"));
            // The empty form ends here; the rest concerns the retry view, which only the failed
            // rows show.
            return;
        }
        auto* failed = dynamic_cast<OutputsLoadErrorView*>(panel->body());
        QVERIFY(failed);
        QCOMPARE(failed->message(), QString("Failed to load device outputs"));
        // The queued failure was used up by the first load, so the retry gets the double's own
        // list of 7 outputs.
        failed->retryButton()->press();
        QVERIFY(awaitUntil([&] { return panel->shownBody() == SettingsBody::content; }));
        QCOMPARE(panel->tiles().size(), 7);
    }

    // A reload that fails keeps the list and shows no retry view.
    void aFailedReloadKeepsTheList()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        // Queued only after loadedPanel() has its list; earlier, the first load would have taken
        // the failure.
        open.session.service.server().enqueue("GET", kOutputsPath,
                                              CannedReply::json(500, QJsonObject{}));
        // Starts the reload on the notifier for the same object as the panel's, then waits for it
        // to end before looking at the panel.
        QVERIFY(await(open.scope().notifier(outputsSettingsProvider(kPharmacy)).load()));
        QCOMPARE(panel->shownBody(), SettingsBody::content);
        QCOMPARE(panel->tiles().size(), 7);
    }

    // While the device reports, a layer dims the panel and the button turns; then the toast.
    void aRefreshDimsThePanel()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        QTest::mouseClick(panel->refreshButton(), Qt::LeftButton);
        // The second click lands while the first refresh is still running and must be ignored: the
        // last check of this test finds one refresh request, not two.
        QTest::mouseClick(panel->refreshButton(), Qt::LeftButton);
        QVERIFY(panel->dimLayer()->isVisible());
        QVERIFY(panel->refreshButton()->isSyncing());
        QVERIFY(!panel->refreshButton()->isOffered());
        QVERIFY(awaitUntil([&] { return !panel->dimLayer()->isVisible(); }, 8000));
        // The button is offered again once the layer has gone, so a finished refresh does not
        // block the next one.
        QVERIFY(panel->refreshButton()->isOffered());
        QCOMPARE(toastTexts(open.window), QStringList{"Configuration refreshed from the device"});
        QCOMPARE(open.session.service.requestsTo("noda/n-20/outputs/refresh").size(), 1);
    }

    void theEditorShowsTheFormOfTheKind_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("pickers");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("checks");
        // The names are compared in child order and in full, so an added, missing or moved field
        // fails the row. The third picker is "Zone" because the source of this output is a zone;
        // another source brings another picker.
        QTest::newRow("ordinary with a zone source")
            << 1 << QStringList{"Tactic", "Source", "Zone", "Options"}
            << QStringList{"Pulse duration (ms)", "Delay (sec)",
                           "Run time (sec, 0 — until disarmed)"}
            << QStringList{"Polarity (on = NC, off = NO)"};
        QTest::newRow("START in mode 6")
            << 5 << QStringList{"START mode"} << QStringList{"Start pulse (sec, 0 — level)"}
            << QStringList{"Clear on restore"};
        // A lamp has no pickers, numbers or checks, which leaves the groups selector as the part
        // of its form checked here.
        QTest::newRow("lamp") << 3 << QStringList{} << QStringList{} << QStringList{};
    }
    void theEditorShowsTheFormOfTheKind()
    {
        QFETCH(int, index);
        QFETCH(QStringList, pickers);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, checks);
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        // loadedPanel() waits for the outputs only. The zone names are awaited separately, before
        // the editor that shows a zone is opened.
        QVERIFY(awaitUntil([&] {
            return !open.scope().read(outputsSettingsProvider(kPharmacy)).zoneNames.isEmpty();
        }));
        panel->tiles().at(index)->press();
        auto* editor = shownOver<OutputEditor>(open.window);
        QVERIFY(editor);
        QVERIFY(editor->card()->width() <= OutputDialogFrame::kMaxWidth);
        QVERIFY(editor->card()->height() <= OutputDialogFrame::kMaxHeight);
        // The object names carry a prefix that is cut to leave the label: "picker:" and "number:"
        // are 7 characters long, "check:" is 6.
        QStringList shownPickers;
        for (QComboBox* box : editor->list()->findChildren<QComboBox*>())
            shownPickers << box->objectName().mid(7);
        QCOMPARE(shownPickers, pickers);
        QStringList shownNumbers;
        for (QLineEdit* field : editor->list()->findChildren<QLineEdit*>())
            shownNumbers << field->objectName().mid(7);
        QCOMPARE(shownNumbers, numbers);
        QStringList shownChecks;
        for (QCheckBox* box : editor->list()->findChildren<QCheckBox*>())
            shownChecks << box->objectName().mid(6);
        QCOMPARE(shownChecks, checks);
        // Holds for each row: whatever the kind, the form has exactly one groups selector.
        QCOMPARE(childrenOf<OutputGroupsSelector>(editor->list()).size(), 1);
    }

    // The unknown tactic and the zone of the source are appended and shown selected.
    void anUnknownCodeStaysSelected()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        QVERIFY(awaitUntil([&] {
            return !open.scope().read(outputsSettingsProvider(kPharmacy)).zoneNames.isEmpty();
        }));
        panel->tiles().at(1)->press();
        auto* editor = shownOver<OutputEditor>(open.window);
        QComboBox* tactic = pickerOf(*editor, "Tactic");
        // The appended tactic is included in the 8 entries.
        QCOMPARE(tactic->count(), 8);
        QCOMPARE(tactic->currentText(), QString("Event 9"));
        QCOMPARE(pickerOf(*editor, "Options")->currentText(), QString("Key fob confirmation"));
        // A new source empties the id: the group picker shows its hint.
        choose(pickerOf(*editor, "Source"), "Group");
        // The picker for the id is replaced after the source changes, so it is awaited and looked
        // up by its new label.
        QVERIFY(awaitUntil([&] { return pickerOf(*editor, "Group") != nullptr; }));
        QCOMPARE(editor->form().sourceId, 0);
        // Index -1 means no selection, and a QComboBox shows its placeholder only in that state.
        QCOMPARE(pickerOf(*editor, "Group")->currentIndex(), -1);
        QCOMPARE(pickerOf(*editor, "Group")->placeholderText(), QString("Select a group"));
    }

    // One output of each kind written over real sockets: the double stores what it was sent.
    void eachKindIsWrittenAsItsBody_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QJsonObject>("sent");
        // The body holds the whole output, not just the edited key: pulseMs is typed by the test
        // and the other values must come back unchanged. The comparison ignores key order, but a
        // missing or extra key fails it.
        QTest::newRow("ordinary") << 0
                                  << QJsonObject{{"src", 1},
                                                 {"sid", 1},
                                                 {"ev", 2},
                                                 {"inverted", false},
                                                 {"pulseMs", 750},
                                                 {"mode", 0},
                                                 {"delayS", 0},
                                                 {"timeS", 120},
                                                 {"options", 1},
                                                 {"behavior", 0},
                                                 {"partitions", QJsonArray{1}}};
        // The lamp form has no number fields or pickers, yet their keys are still sent, along with
        // a "type" that the ordinary body lacks. Partitions end up empty because the test switches
        // off the first chip, the only one selected.
        QTest::newRow("lamp") << 3
                              << QJsonObject{{"type", "LAMP"},    {"src", 0},
                                             {"sid", 0},          {"ev", 3},
                                             {"inverted", false}, {"pulseMs", 0},
                                             {"mode", 0},         {"delayS", 0},
                                             {"timeS", 0},        {"options", 0},
                                             {"behavior", 0},     {"partitions", QJsonArray{}}};
        // The typed start pulse goes out as timeS, not as pulseMs, and "restore" is a key that the
        // other two bodies do not have.
        QTest::newRow("START") << 5
                               << QJsonObject{{"type", "ZAP"},
                                              {"src", 0},
                                              {"sid", 0},
                                              {"ev", 0},
                                              {"inverted", false},
                                              {"pulseMs", 0},
                                              {"mode", 6},
                                              {"delayS", 0},
                                              {"timeS", 10},
                                              {"options", 0},
                                              {"behavior", 0},
                                              {"restore", true},
                                              {"partitions", QJsonArray{2}}};
    }
    void eachKindIsWrittenAsItsBody()
    {
        QFETCH(int, index);
        QFETCH(QJsonObject, sent);
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        panel->tiles().at(index)->editButton()->press();
        auto* editor = shownOver<OutputEditor>(open.window);
        QVERIFY(editor);
        // A successful save closes the editor and may delete it, so the raw pointer cannot be
        // trusted after the wait. A null guard and a hidden editor both count as closed.
        QPointer<OutputEditor> alive(editor);
        if (index == 0) {
            auto* pulse = editor->findChild<QLineEdit*>("number:Pulse duration (ms)");
            pulse->selectAll();
            // The letter is typed on purpose: the field takes digits only, so "75a0" becomes 750.
            // selectAll() comes first so that the keys replace the old value and do not add to it.
            QTest::keyClicks(pulse, "75a0");
        } else if (index == 3) {
            const QList<GroupToggleChip*> chips = childrenOf<GroupToggleChip>(editor->list());
            // The chip toggles, so it has to start selected for one press to empty the partitions.
            QVERIFY(chips.first()->isSelected());
            chips.first()->press();
        } else {
            editor->findChild<QCheckBox*>("check:Clear on restore")->setChecked(true);
            auto* pulse = editor->findChild<QLineEdit*>("number:Start pulse (sec, 0 — level)");
            pulse->selectAll();
            QTest::keyClicks(pulse, "10");
        }
        editor->saveBar()->press();
        QVERIFY(awaitUntil([&] { return alive.isNull() || alive->isHidden(); }));
        // The path counts outputs from 0 while the toast counts from 1: index 3 is written to
        // "outputs/3" and reported as "Output 4 updated".
        const auto puts =
            open.session.service.requestsTo("noda/n-20/outputs/" + QString::number(index));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().json(), QJsonValue(sent));
        // The toast is awaited by itself, as the editor may close before it appears.
        QVERIFY(awaitUntil([&] { return !toastTexts(open.window).isEmpty(); }));
        QCOMPARE(toastTexts(open.window), QStringList{QString("Output %1 updated").arg(index + 1)});
        // Saved, then the list read again.
        QCOMPARE(open.session.service.requestsTo("noda/n-20/outputs").size(), 2);
    }

    // A refused write leaves the editor open with the edits, and the toast says which output.
    void aRefusedWriteKeepsTheEditorOpen()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        // The 300 delay keeps the save open long enough to check the locked state before the
        // refusal comes back.
        open.session.service.server().enqueue("PUT", kOutputsPath + "/2",
                                              CannedReply::json(422, QJsonObject{}).delayed(300));
        panel->tiles().at(2)->press();
        auto* editor = shownOver<OutputEditor>(open.window);
        auto* delay = editor->findChild<QLineEdit*>("number:Delay (sec)");
        delay->selectAll();
        QTest::keyClicks(delay, "45");
        editor->saveBar()->press();
        // Frozen while it saves: Close and Escape do nothing.
        QVERIFY(editor->isLocked());
        QVERIFY(editor->saveBar()->isLocked());
        QVERIFY(!editor->closeButton()->isPressable());
        // The key goes to the editor while it is locked and must not close it, or the edits would
        // be gone when the refusal arrives.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!editor->isHidden());
        // The lock is released once the refusal has been handled, so from here the checks see the
        // editor as the user gets it back.
        QVERIFY(awaitUntil([&] { return !editor->isLocked(); }));
        QVERIFY(!editor->isHidden());
        // The edit is checked in the form's state and in the visible field, since a rebuild of the
        // form could lose either one.
        QCOMPARE(editor->form().delayText, QString("45"));
        QCOMPARE(editor->findChild<QLineEdit*>("number:Delay (sec)")->text(), QString("45"));
        QVERIFY(awaitUntil([&] { return !toastTexts(open.window).isEmpty(); }));
        QCOMPARE(toastTexts(open.window), QStringList{"Failed to update output 3"});
        editor->closeButton()->press();
        // The editor is read right after its Close press, so closing has to hide it at once and
        // leave any deletion to a later turn of the event loop.
        QVERIFY(editor->isHidden());
    }

    void theOpvDialogShowsTheMirror()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        panel->tiles().last()->press();
        auto* dialog = shownOver<OpvRestoreDialog>(open.window);
        QVERIFY(dialog);
        // The dialog opens before its own data has arrived, and cutoffCard() is null until then.
        QVERIFY(awaitUntil([&] { return dialog->cutoffCard() != nullptr; }));
        QCOMPARE(dialog->title(), QString("OPV - notification release"));
        QCOMPARE(dialog->cutoffCard()->valueText(), QString("15 min"));
        QVERIFY(dialog->cutoffCard()->valueIsWarning());
        QVERIFY(dialog->warningNote()->isVisible());
        QCOMPARE(dialog->restoreNote()->text(),
                 QString("Per GOST: the output is held until RESET/STOP on the panel."));
        // The middle of the footer is left unchecked; only the fixed start and the name at the end
        // are compared.
        QVERIFY(dialog->footerLine().startsWith("Applied "));
        QVERIFY(dialog->footerLine().endsWith(QString::fromUtf8(", Айгерим Сагынова")));
        // Nothing differs from the mirror yet.
        QVERIFY(!dialog->saveBar()->isOffered());
        // Zero is the slider's "off" position: the text changes, the warning goes and the save is
        // offered, because the value now differs from the stored 15.
        dialog->cutoffCard()->slider()->setValue(0);
        QCOMPARE(dialog->cutoffCard()->valueText(), QString("Off (per GOST)"));
        QVERIFY(!dialog->warningNote()->isVisible());
        QVERIFY(dialog->saveBar()->isOffered());
        // Back at the stored value the offer is withdrawn, so the save bar follows the difference
        // from the mirror and not the fact that the slider was moved.
        dialog->cutoffCard()->slider()->setValue(15);
        QVERIFY(!dialog->saveBar()->isOffered());
        // Closed without a result: the list is not read again.
        const qsizetype reads = open.session.service.requestsTo("noda/n-20/outputs").size();
        // Taken before the close, so the result can be read without touching the dialog again.
        QFuture<bool> answer = dialog->answer();
        dialog->closeButton()->press();
        // await reports that the future has finished, not the value it carries. That value is
        // checked next and is false for a plain close.
        QVERIFY(await(answer));
        QVERIFY(!answer.result());
        // No signal tells that a reload did not happen, so the test gives one 100 ms to show up
        // before it counts again.
        QTest::qWait(100);
        QCOMPARE(open.session.service.requestsTo("noda/n-20/outputs").size(), reads);
    }

    // A change over real sockets: only the changed key goes, the dialog closes and the list
    // is read again.
    void anOpvChangeIsAppliedAndTheListReloads()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        panel->tiles().last()->press();
        auto* dialog = shownOver<OpvRestoreDialog>(open.window);
        // Like the cutoff card, this row is null until the dialog's data has loaded.
        QVERIFY(awaitUntil([&] { return dialog->restoreRow() != nullptr; }));
        QPointer<OpvRestoreDialog> alive(dialog);
        dialog->restoreRow()->box()->setChecked(true);
        QCOMPARE(dialog->restoreNote()->text(),
                 QString("The output clears once fire/manual release returns to normal."));
        QVERIFY(dialog->restoreNote()->isWarning());
        // Counted before the save, so that the single reload caused by the change shows up as
        // reads + 1.
        const qsizetype reads = open.session.service.requestsTo("noda/n-20/outputs").size();
        dialog->saveBar()->press();
        QVERIFY(awaitUntil([&] { return alive.isNull() || alive->isHidden(); }));
        const auto puts = open.session.service.requestsTo("noda/n-20/opv-restore");
        // The list also holds the GET with which the dialog loaded, so the write is its last
        // entry.
        QCOMPARE(puts.last().method, QByteArray("PUT"));
        QCOMPARE(puts.last().json(), QJsonValue(QJsonObject{{"restore", true}}));
        // Looks into the double's own state, which proves that the change was stored there and not
        // only sent.
        QVERIFY(open.settings().opvMirror(kPharmacy).value("restore").toBool());
        // The reload may still be on its way when the dialog has closed, so its request is awaited
        // and not read at once.
        QVERIFY(awaitUntil([&] {
            return open.session.service.requestsTo("noda/n-20/outputs").size() == reads + 1;
        }));
        QVERIFY(awaitUntil([&] { return !toastTexts(open.window).isEmpty(); }));
        QCOMPARE(toastTexts(open.window), QStringList{"Setting applied by the panel"});
    }

    void aFailedOpvLoadShowsTheRetryInsideTheDialog()
    {
        PanelSession open;
        OutputsPanel* panel = open.loadedPanel();
        // Queued after the list has loaded and before the tile is pressed, so the dialog's first
        // load is the request that takes it.
        open.session.service.server().enqueue("GET", "/api/v1/noda/n-20/opv-restore",
                                              CannedReply::json(500, QJsonObject{}));
        panel->tiles().last()->press();
        auto* dialog = shownOver<OpvRestoreDialog>(open.window);
        // The fixed body may be missing or be another view while the load runs, so both its
        // presence and its type are tested on each pass.
        QVERIFY(awaitUntil([&] {
            return dialog->fixedBody() && dynamic_cast<OutputsLoadErrorView*>(dialog->fixedBody());
        }));
        // With nothing loaded there is nothing to save, so the bar is hidden, while Close must
        // still work.
        QVERIFY(dialog->saveBar()->isHidden());
        QVERIFY(dialog->closeButton()->isPressable());
        auto* retry = dynamic_cast<OutputsLoadErrorView*>(dialog->fixedBody());
        QCOMPARE(retry->message(), QString("Failed to load the OPV setting"));
        // The queued failure is spent, so the second load succeeds inside the same dialog: the
        // card appears and the save bar returns.
        retry->retryButton()->press();
        QVERIFY(awaitUntil([&] { return dialog->cutoffCard() != nullptr; }));
        QVERIFY(!dialog->saveBar()->isHidden());
    }
};

ZT_WIDGET_TEST_MAIN(OutputsPanelTest)
#include "OutputsPanelTest.moc"
