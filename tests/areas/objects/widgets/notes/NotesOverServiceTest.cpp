// The object card's notes against the service double over real sockets, through the dialogs the
// operator uses: a note added with an end picked on the calendar, the one with microseconds
// edited without touching its end, and a note deleted after the question.
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectNotesApi.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/notes/ObjectNoteDialog.h"
#include "areas/objects/widgets/notes/ObjectNotesTab.h"
#include "areas/objects/widgets/tiles/NoteListItem.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/ScriptedPickers.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace zt;
using namespace zt::testing;

namespace notesoverservice {

const QString kWarehouseNotesPath = QStringLiteral("hub/h-30/notes");

struct CardFrame
{
    CardFrame()
        : console(
              SignedInOptions{.overrides = {dateTimePickersProvider.overrideWithValue(pickers)}})
    {
        console.scope->notifier(localeProvider).setLocale(AppLocale::en);
    }
    ~CardFrame() { setCurrentTexts(AppTextsRu); }

    // Puts the object's card up with its notes tab open and loaded, or returns null when a step
    // fails: the list does not load, the object is missing, another tab shows or the loading does
    // not end in time. Call it once per frame, as a widget takes one layout.
    ObjectNotesTab* openNotes()
    {
        if (!await(console.scope->notifier(objectsListProvider).loadObjectsList()))
            return nullptr;
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : console.scope->read(objectsListProvider).items) {
            if (item.id == QLatin1String("h-30"))
                object = item;
        }
        if (!object)
            return nullptr;
        // The choice is stored as a position among the tabs visible for this type of object, so
        // the notes tab is looked up by kind. It is stored before the card is built, for the card
        // to open on it.
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::notes)
                chooseObjectCardTab(console.scope->notifier(uiChoicesProvider), object->id, i);
        }
        auto* column = new QVBoxLayout(&window);
        card = new ObjectCardView(
            *console.scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(1280, 800);
        window.show();
        auto* tab = dynamic_cast<ObjectNotesTab*>(card->content());
        if (!tab || !awaitUntil([&] { return !tab->isLoading(); }))
            return nullptr;
        return tab;
    }
    // Waits for the dialog that a press has just asked for and returns null on a time-out. The
    // cast is unchecked, so the object name has to belong to an ObjectNoteDialog.
    ObjectNoteDialog* dialog()
    {
        ObjectNoteDialog* shown = nullptr;
        // The dialog has no meta-object of its own: it is found by its name.
        awaitUntil([&] {
            shown = static_cast<ObjectNoteDialog*>(
                window.findChild<QWidget*>(QStringLiteral("objectNoteDialog")));
            return shown != nullptr;
        });
        return shown;
    }
    // Waits until one toast has the text and passes over the others, since the toast of the step
    // before may still be up.
    bool toastSays(const QString& text)
    {
        return awaitUntil([&] {
            for (ToastEntry* toast : ToastEntry::toastsOn(&window)) {
                if (toast->card()->text() == text)
                    return true;
            }
            return false;
        });
    }
    // Leaves the GETs out: the tab reads its notes from the path it posts to, and those reads
    // would spoil the count of writes.
    QList<dev::ReceivedRequest> writesTo(const QString& path) const
    {
        QList<dev::ReceivedRequest> writes;
        for (const dev::ReceivedRequest& request : console.service.requestsTo(path)) {
            if (request.method != "GET")
                writes.append(request);
        }
        return writes;
    }
    // One line per row, the note and its validity joined by a bar, or the note alone when the row
    // has no validity label. fullText() is used because the label may show the text shortened.
    QStringList texts(const ObjectNotesTab& tab) const
    {
        QStringList shown;
        for (const NoteListItem* row : tab.rows())
            shown << row->textLabel()->fullText() +
                         (row->validityLabel() ? " | " + row->validityLabel()->text() : "");
        return shown;
    }

    // The order matters: pickers is built first because the constructor of console uses it, and
    // window comes after console, so on destruction the card goes with the window while the scope
    // still exists.
    std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
    SignedIn console;
    QWidget window;
    ObjectCardView* card = nullptr;
};

} // namespace notesoverservice

using namespace notesoverservice;

class NotesOverServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One run of add, edit and delete, where each step starts from the list the step before left:
    // two notes, three, still three, then two.
    void addsEditsAndDeletesNotes()
    {
        CardFrame f;
        ObjectNotesTab* tab = f.openNotes();
        QVERIFY(tab);
        QCOMPARE(f.texts(*tab),
                 (QStringList{"Renovation works: the contractor holds the side-door key | Valid "
                              "until 31.01.2027",
                              "Guard dog on the premises at night | Expired 01.10.2026"}));

        // Added: the text typed, an end picked ten days ahead, to be deleted then.
        tab->addButton()->press();
        ObjectNoteDialog* dialog = f.dialog();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->textField(), "  Gate code changed to 4711 ");
        dialog->validitySwitch()->toggle();
        // Counted from the real date, so the new note is still valid on the day the test runs and
        // reads "Valid until".
        const QDate day = QDate::currentDate().addDays(10);
        f.pickers->nextDate = day;
        dialog->dateRow()->press();
        dialog->autoDeleteSwitch()->toggle();
        dialog->submitButton()->press();
        QVERIFY(f.toastSays("Note added."));
        QList<dev::ReceivedRequest> writes = f.writesTo(kWarehouseNotesPath);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.at(0).method, QByteArray("POST"));
        // The body is compared as text, so the order of the fields counts and an extra one fails.
        // The blanks typed around the note are gone, and the end is midnight local time at the
        // start of the picked day.
        QCOMPARE(
            QString::fromUtf8(writes.at(0).body),
            QString(R"({"text":"Gate code changed to 4711","expiresAt":"%1","autoDelete":true})")
                .arg(noteInstantText(QDateTime(day, QTime(0, 0), Qt::LocalTime))));
        // The toast does not tell that the tab has finished, so its rows are read once it is no
        // longer busy.
        QVERIFY(awaitUntil([&] { return !tab->isBusy(); }));
        QCOMPARE(f.texts(*tab).size(), 3);
        QCOMPARE(f.texts(*tab).at(2),
                 "Gate code changed to 4711 | Valid until " + day.toString("dd.MM.yyyy"));
        QVERIFY(!tab->selectedId());

        // Edited: the end left as it was goes back with its microseconds.
        tab->rows().at(0)->press();
        // The edit button works on the selected note, which is why the first row was pressed
        // before it.
        tab->editButton()->press();
        dialog = f.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->textField()->toPlainText(),
                 QString("Renovation works: the contractor holds the side-door key"));
        dialog->textField()->selectAll();
        QTest::keyClicks(dialog->textField(), "Renovation over");
        dialog->submitButton()->press();
        QVERIFY(f.toastSays("Note updated."));
        writes = f.writesTo(kWarehouseNotesPath + "/note-h30-1");
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.at(0).method, QByteArray("PUT"));
        // QDateTime stops at milliseconds, so the rest travels apart: 250 ms and 125 microseconds
        // make the .250125 checked below.
        const QDateTime end(QDate(2027, 1, 31), QTime(18, 0, 0, 250), Qt::LocalTime);
        QCOMPARE(QString::fromUtf8(writes.at(0).body),
                 QString(R"({"text":"Renovation over","expiresAt":"%1","autoDelete":true})")
                     .arg(noteInstantText(end, 125)));
        QVERIFY(noteInstantText(end, 125).endsWith(".250125Z"));
        QVERIFY(awaitUntil([&] { return !tab->isBusy(); }));
        QCOMPARE(tab->selectedNote()->text, QString("Renovation over"));

        // Deleted after the question: nothing is selected, and the double holds it no more.
        tab->deleteButton()->press();
        QWidget* question = nullptr;
        QVERIFY(awaitUntil([&] {
            question = f.window.findChild<QWidget*>(QStringLiteral("configDeletionConfirm"));
            return question != nullptr;
        }));
        QCOMPARE(question->findChild<QLabel*>()->text(), QString("Delete the note?"));
        auto* yes = question->findChild<Surface*>(QStringLiteral("deletionConfirm"));
        QVERIFY(yes);
        QCOMPARE(yes->accessibleName(), QString("Delete"));
        yes->press();
        QVERIFY(f.toastSays("Note deleted."));
        QVERIFY(awaitUntil([&] { return !tab->isBusy(); }));
        QVERIFY(!tab->selectedId());
        QCOMPARE(tab->detailsNotice(), QString("Select a note from the list"));
        // The edited note was the first row, so the other two move up with their order kept.
        QCOMPARE(
            f.texts(*tab),
            (QStringList{"Guard dog on the premises at night | Expired 01.10.2026",
                         "Gate code changed to 4711 | Valid until " + day.toString("dd.MM.yyyy")}));
        // Asked of the double through the API, not read from the tab, so the count shows what is
        // stored and not what is on screen.
        QFuture<QList<ObjectNote>> stored =
            f.console.scope->read(objectNotesApiProvider).fetchObjectNotes(tab->object());
        QVERIFY(await(stored));
        QCOMPARE(stored.result().size(), 2);
    }
};

ZT_WIDGET_TEST_MAIN(NotesOverServiceTest)

#include "NotesOverServiceTest.moc"
