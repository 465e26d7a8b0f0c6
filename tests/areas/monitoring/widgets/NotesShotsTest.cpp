// An object's notes wherever they show, in Russian, Kazakh and English, at 1280×800 and in the
// smallest window the console allows: the card's notes tab with the expired note chosen, the note
// dialog with and without a validity, an incident's notes tab, and the sleep view's notes after a
// refused load with "Retry". Each shot is checked to fit. With SHOTS naming a folder, each is also
// written there as notes-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/monitoring/tests_areas_monitoring_widgets
//       NotesShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/monitoring/widgets/IncidentDetailsPanel.h"
#include "areas/monitoring/widgets/IncidentObjectNotesTab.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/SleepModeTabPage.h"
#include "areas/monitoring/widgets/SleepObjectPanel.h"
#include "areas/monitoring/widgets/SleepObjectRow.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectNotesPanel.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "areas/objects/widgets/notes/ObjectNoteDialog.h"
#include "areas/objects/widgets/notes/ObjectNotesTab.h"
#include "areas/objects/widgets/tiles/NoteActionButton.h"
#include "areas/objects/widgets/tiles/NoteListItem.h"
#include "devserver/DemoObjectNotes.h"
#include "devserver/DemoObjects.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/components/TooltipIconButton.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>

using namespace zt;
using namespace zt::testing;

// One slot serves five places where notes show. Each branch brings its place to the state to be
// photographed and puts the widgets that must be visible into a list; the shared end lets the
// window settle, checks that list and saves the shot. A new place needs a row name, a branch and
// its entries in the list.
class NotesShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theNotes_data()
    {
        addShotRowsNamed({"tab", "dialog-validity", "dialog-plain", "incident", "sleep-failed"});
    }
    void theNotes()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        MonitoringFrame f;
        // The frame starts in English, so the language is changed before any widget of the shot is
        // built.
        f.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        paintAsPage(f.window);
        f.window.resize(size);
        QList<QWidget*> checked;
        if (what.startsWith(QLatin1String("sleep"))) {
            // The warehouse alone asleep, among the objects behind the demo incidents.
            dev::DemoObjects& demo = f.double_.service().area<dev::DemoObjects>();
            demo.setRows(dev::DemoObjects::demoRows());
            // The demo's sleep runs on the frame's still clock, the one the console reads, so the
            // remaining time is the same in every run. The lambda holds its own share of the clock
            // and stays valid however long the demo keeps it.
            demo.sleep().setClock([time = f.time] { return time->now(); });
            demo.sleep().wake("c-100", "v-21");
            // The end lies 45 × 60'000 = 2'700'000 ms, or 45 minutes, after the frame's current
            // time.
            demo.sleep().sleep("c-100", "h-30", {f.time->nowMs() + 45 * 60'000, "Works", false});
            // Queued before the row is pressed, because the press opens the object whose notes are
            // then asked for. The refusal makes that load fail and brings up the retry button.
            f.double_.server().enqueue("GET", "/api/v1/hub/h-30/notes",
                                       dev::CannedReply::envelope({}, 403, "No", 403));
            auto* page = f.show(new SleepModeTabPage(*f.scope));
            QVERIFY(awaitUntil([&] { return !page->rows().isEmpty(); }));
            // The first row is the warehouse, as nothing else is asleep.
            page->rows().at(0)->press();
            ObjectNotesPanel* notes = page->objectPanel()->notesPanel();
            QVERIFY(notes);
            // The end of loading and the failure are checked apart: a load that succeeded would
            // end the wait as well, but leave no retry button to photograph.
            QVERIFY(awaitUntil([&] { return !notes->isLoading(); }));
            QVERIFY(notes->hasFailed());
            checked << notes << notes->retryButton();

        } else if (what == QLatin1String("incident")) {
            // The notes travel inside the incident, so this branch has no load to wait for. The
            // hub's id and the notes are the only fields given.
            QJsonObject incident{
                {"hub", QJsonObject{{"hubId", "h-30"}}},
                {"objectNotes", dev::DemoObjectNotes::demoNotes(
                                    dev::DemoObjectNotes::hubNotesPath(QStringLiteral("h-30")))}};
            auto* panel = f.show(new IncidentDetailsPanel(*f.scope, Incident::fromJson(incident)));
            // Asks whether the panel itself hides the tab, whatever the state of the window around
            // it; real visibility is checked at the end.
            QVERIFY(panel->notesTab()->isVisibleTo(panel));
            checked << panel->notesTab();
        } else {
            // The object is looked up in the list's state, which has to be loaded first; an
            // unknown id leaves the optional empty and fails the check below the loop.
            QVERIFY(await(f.scope->notifier(objectsListProvider).loadObjectsList()));
            std::optional<MonitoredObject> object;
            for (const MonitoredObject& item : f.scope->read(objectsListProvider).items) {
                if (item.id == QLatin1String("h-30"))
                    object = item;
            }
            QVERIFY(object);
            // The choice is stored as a position among the visible tabs, and these depend on the
            // object's type, so the position of the notes is searched for. It has to be stored
            // before the card is built for the card to open there.
            const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
            for (int i = 0; i < tabs.size(); ++i) {
                if (tabs.at(i).kind == ObjectTabKind::notes)
                    chooseObjectCardTab(f.scope->notifier(uiChoicesProvider), object->id, i);
            }
            auto* card = f.show(new ObjectCardView(
                *f.scope, *object, [] {}, nullptr));
            // Null when the card opened on another tab, so this also proves that the stored choice
            // was taken.
            auto* tab = dynamic_cast<ObjectNotesTab*>(card->content());
            QVERIFY(tab);
            QVERIFY(awaitUntil([&] { return !tab->isLoading(); }));
            // The presses below rely on both notes and on their order: the first has a validity,
            // the second is the expired one.
            QCOMPARE(tab->rows().size(), 2);
            if (what == QLatin1String("tab")) {
                tab->rows().at(1)->press();
                checked << tab << tab->addButton() << tab->deleteButton();
            } else {
                // The dialog with a validity comes from editing the first note, the plain one from
                // adding a new note. The switch checked below must therefore be on in the one and
                // off in the other.
                const bool validity = what == QLatin1String("dialog-validity");
                if (validity) {
                    tab->rows().at(0)->press();
                    tab->editButton()->press();
                } else {
                    tab->addButton()->press();
                }
                QWidget* shown = nullptr;
                // The dialog may appear only after a turn of the event loop, so the wait looks for
                // it by name and leaves it in the variable outside. The cast that follows relies
                // on that name belonging to this class of dialog alone.
                QVERIFY(awaitUntil([&] {
                    shown = f.window.findChild<QWidget*>(QStringLiteral("objectNoteDialog"));
                    return shown != nullptr;
                }));
                auto* dialog = static_cast<ObjectNoteDialog*>(shown);
                QCOMPARE(dialog->validitySwitch()->isChecked(), validity);
                if (!validity) {
                    QTest::keyClicks(dialog->textField(), "Gate code changed");
                } else {
                    // The field at its tallest, six lines, with every row below it shown.
                    dialog->textField()->moveCursor(QTextCursor::End);
                    // Every pass begins with Return, so the six lines go below the note's own
                    // text. That makes at least seven, more than the field's six, and so it
                    // reaches its full height.
                    for (int line = 1; line <= 6; ++line) {
                        QTest::keyClick(dialog->textField(), Qt::Key_Return);
                        QTest::keyClicks(dialog->textField(),
                                         QStringLiteral("Line %1 of the instructions").arg(line));
                    }
                }
                checked << dialog->card() << dialog->submitButton() << dialog->closeButton();
                // Only the dialog with a validity has this switch checked, as one of the rows that
                // the tall field pushes down.
                if (validity)
                    checked << dialog->autoDeleteSwitch();
            }
        }
        QTest::qWait(100);
        setCurrentTexts(AppTextsRu);
        // Contents whose minimum exceeds the requested size would have made the layout enlarge the
        // window, and the shot would no longer show that size.
        QCOMPARE(f.window.size(), size);
        for (QWidget* widget : checked) {
            QVERIFY(widget);
            // A hidden widget has a geometry too and could pass the check of its place, so
            // visibility is asked first.
            QVERIFY2(widget->isVisible(), widget->metaObject()->className());
            QVERIFY2(fitsIn(*widget, f.window), qPrintable(widget->objectName()));
        }
        QVERIFY(saveShot(f.window, QStringLiteral("notes-") + what + u'-' + variant + u'-' + lang));
    }
};

ZT_WIDGET_TEST_MAIN(NotesShotsTest)

#include "NotesShotsTest.moc"
