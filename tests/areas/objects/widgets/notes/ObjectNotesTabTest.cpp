/*
 * Drives the notes tab of a monitored object against a service double and checks what the operator
 * sees and what requests go out. A test builds a TabFrame, may queue canned replies for the
 * double, shows the tab, waits until it has settled, then presses rows or calls the tab's actions.
 * Dialogs never open here: the frame answers for them from its draft and confirm fields and
 * records what it was asked. Where no reply is queued the double answers from its own demo notes
 * and applies the writes it accepts, so a reload shows their effect. Replies meant for the first
 * load must be queued before the tab is shown.
 */
#include "areas/objects/widgets/notes/ObjectNotesTab.h"
#include "app/LocaleNotifier.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "areas/objects/widgets/tiles/NoteActionButton.h"
#include "areas/objects/widgets/tiles/NoteListItem.h"
#include "kit/components/LineClampedText.h"

#include "areas/objects/texts/ObjectNotesTexts.h"
#include "base/Palette.h"
#include "devserver/DemoObjectNotes.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include <QtWidgets/QLabel>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QPromise>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoObjectNotes;

namespace notestab {

// This is the full path, as enqueue() expects it. The double's requestsTo() takes the path without
// "/api/v1/", so requests() strips that prefix again before it counts.
const QString kNotesOfWarehouse =
    QStringLiteral("/api/v1/") + DemoObjectNotes::hubNotesPath("h-30");
const QColor kWhiteText(0xFF, 0xFF, 0xFF);
const QColor kGreyText(0x8E, 0x8E, 0x93);
const QColor kRedText(0xDC, 0x22, 0x22);

// The sleeping warehouse as the unified list sends it: the double keeps two notes for it, one in
// force until 31.01.2027 to be deleted then, one expired.
MonitoredObject warehouseHub()
{
    // The kind and the device id taken from this row decide which notes path the tab loads. They
    // must keep leading to the hub path of "h-30", or the replies queued under kNotesOfWarehouse
    // would go unused.
    return parseHubObjectRow(jsonObject(R"({"id": "h-30", "hubId": "h-30", "hubNumber": "3003",
                                            "facilityName": "Warehouse"})"));
}

// A console signed in, a window, and the tab whose dialogs answer as the test tells them.
struct TabFrame : SignedIn
{
    explicit TabFrame(const QString& login = kOperator, AppLocale locale = AppLocale::en)
        : SignedIn(SignedInOptions{.login = login})
    {
        // The locale is set before show() creates the tab, so the tab is built in the language
        // under test and needs no switch afterwards.
        scope->notifier(localeProvider).setLocale(locale);
        window.resize(1000, 640);
        window.show();
    }
    ~TabFrame()
    {
        // The dialog callbacks capture this frame and the tab works on its scope, so the tab goes
        // first, while both are still whole. Left to the window's destructor it would outlive
        // draft and dialogNotes, which are destroyed before the window. Deleting it here also
        // takes it off the window's child list, and a frame that never called show() deletes a
        // null pointer, which does nothing.
        delete tab;
        // The current texts are global to the process, so a test run in English or Kazakh has to
        // put Russian back for whatever runs next.
        setCurrentTexts(AppTextsRu);
    }

    // Creates the tab as a child of the window, replaces its dialogs and returns it with its first
    // load possibly still under way. Call settled() before reading rows. The frame remembers one
    // tab, so a second call would lose track of the first.
    ObjectNotesTab* show(const MonitoredObject& object = warehouseHub())
    {
        tab = new ObjectNotesTab(*scope, object, &window);
        // The callbacks read draft and confirm at the moment they are called, so a test may set
        // them after show(). The futures they return are already finished, which means a change
        // goes on at once without waiting for a user.
        tab->setDialogs({[this](QWidget*, const std::optional<ObjectNote>& note) {
                             dialogNotes.append(note);
                             return QtFuture::makeReadyFuture(draft);
                         },
                         [this](QWidget*, const ObjectNote& note) {
                             asked.append(note.id);
                             return QtFuture::makeReadyFuture(confirm);
                         }});
        tab->resize(window.size());
        tab->show();
        return tab;
    }
    // Waits for both kinds of work, loads and writes, because a successful write is followed by a
    // reload. It returns false if that does not happen in time, so the caller has to wrap it in
    // QVERIFY.
    bool settled() const
    {
        return awaitUntil([this] { return !tab->isLoading() && !tab->isBusy(); });
    }
    // The loads of a path, its writes left out.
    qsizetype requests(const QString& path) const
    {
        qsizetype loads = 0;
        // A new note is posted to the same path that the list is loaded from. Counting only GET
        // lets a test tell a reload from the write that caused it.
        for (const dev::ReceivedRequest& request :
             service.requestsTo(path.mid(QStringLiteral("/api/v1/").size())))
            loads += request.method == "GET" ? 1 : 0;
        return loads;
    }
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts.append(toast->card()->text());
        return texts;
    }
    QStringList rows() const
    {
        // Folds a row into one string so that a whole list compares in one go: the full text, then
        // " | " and the validity if the row has one, then " *" if it is selected. The selected
        // expired note reads "Guard dog on the premises at night | Expired 01.10.2026 *".
        QStringList shown;
        for (const NoteListItem* row : tab->rows())
            shown.append(row->textLabel()->fullText() +
                         (row->validityLabel() ? " | " + row->validityLabel()->text() : QString()) +
                         (row->isSelected() ? " *" : ""));
        return shown;
    }
    QStringList details() const
    {
        QStringList shown;
        for (const ObjectNotesTab::Detail& detail : tab->details())
            shown.append(detail.caption + ": " + detail.value);
        return shown;
    }

    QWidget window;
    ObjectNotesTab* tab = nullptr;
    // What the note dialog answers. Empty stands for a dialog closed without saving, so a test
    // that expects a write must fill it before calling add() or edit().
    std::optional<ObjectNoteDraft> draft;
    // The answer to the deletion question. It is yes unless a test sets it to false.
    bool confirm = true;
    // One entry for each time the note dialog was asked for: empty for a new note, otherwise the
    // note handed over for editing.
    QList<std::optional<ObjectNote>> dialogNotes;
    // The ids of the notes whose deletion had to be confirmed, in the order of asking.
    QStringList asked;
};

// A body that is not a JSON object gives an empty object, so a comparison on one of its fields
// then fails instead of crashing.
QJsonObject noteBodyOf(const dev::ReceivedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace notestab

using namespace notestab;

// Qt Test runs each slot once for every row of the slot with the same name and "_data". Each run
// builds its own TabFrame, so queued replies, selection and recorded dialogs do not carry over. A
// failed QVERIFY or QCOMPARE only returns from the function it stands in, which is why the frame's
// helpers return values and leave the checking to the slots.
class ObjectNotesTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row as the list draws it and the selected note's cards, in the three languages: the
    // Kazakh date comes before its words.
    void theRowsAndTheDetails_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("details");
        // One colour per detail card, in the order of the cards. The list must be as long as
        // "details": the expired note has no author card and therefore two colours, not three.
        QTest::addColumn<QList<QColor>>("colours");
        const QString renovation =
            QStringLiteral("Renovation works: the contractor holds the side-door key");
        const QString dog = QStringLiteral("Guard dog on the premises at night");
        QTest::newRow("en, the note in force")
            << int(AppLocale::en) << 0
            << QStringList{renovation + " | Valid until 31.01.2027 *",
                           dog + " | Expired 01.10.2026"}
            << QStringList{"Note text: " + renovation,
                           "Valid until (delete automatically): 31.01.2027",
                           "Author: Engineer · 01.12.2026"}
            << QList<QColor>{kWhiteText, kWhiteText, kWhiteText};
        QTest::newRow("en, the expired note: its end in red, a blank author left out")
            << int(AppLocale::en) << 1
            << QStringList{renovation + " | Valid until 31.01.2027",
                           dog + " | Expired 01.10.2026 *"}
            << QStringList{"Note text: " + dog, "Valid until: 01.10.2026"}
            << QList<QColor>{kWhiteText, kRedText};
        QTest::newRow("ru") << int(AppLocale::ru) << 0
                            << QStringList{renovation + " | Действует до 31.01.2027 *",
                                           dog + " | Срок истёк 01.10.2026"}
                            << QStringList{"Текст примечания: " + renovation,
                                           "Действует до (удалить автоматически): 31.01.2027",
                                           "Автор: Engineer · 01.12.2026"}
                            << QList<QColor>{kWhiteText, kWhiteText, kWhiteText};
        QTest::newRow("kk") << int(AppLocale::kk) << 1
                            << QStringList{renovation + " | 31.01.2027 дейін жарамды",
                                           dog + " | Мерзімі өтті 01.10.2026 *"}
                            << QStringList{"Ескертпе мәтіні: " + dog, "Дейін жарамды: 01.10.2026"}
                            << QList<QColor>{kWhiteText, kRedText};
    }
    void theRowsAndTheDetails()
    {
        QFETCH(int, locale);
        QFETCH(int, pick);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, details);
        QFETCH(QList<QColor>, colours);
        TabFrame f(kOperator, AppLocale(locale));
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        // With nothing selected yet the notice stands in for the cards. It is compared with the
        // text function and not with a literal because the language changes from row to row.
        QCOMPARE(tab->detailsNotice(), ObjectNotesTexts::selectNote());
        QVERIFY(tab->details().isEmpty());
        QVERIFY(!tab->editButton()->isPressable());
        QVERIFY(!tab->deleteButton()->isPressable());
        QCOMPARE(tab->rows().size(), 2);
        // The text of an expired note is grey, its end red; a note in force is white and grey.
        QCOMPARE(labelColour(tab->rows().at(0)->textLabel()), kWhiteText);
        QCOMPARE(labelColour(tab->rows().at(0)->validityLabel()), kGreyText);
        QCOMPARE(labelColour(tab->rows().at(1)->textLabel()), kGreyText);
        QCOMPARE(labelColour(tab->rows().at(1)->validityLabel()), kRedText);

        // From here on the selected note is shown: the cards replace the notice and both buttons
        // come alive.
        tab->rows().at(pick)->press();
        QCOMPARE(f.rows(), rows);
        QCOMPARE(f.details(), details);
        QList<QColor> shown;
        for (const ObjectNotesTab::Detail& detail : tab->details())
            shown.append(detail.colour);
        QCOMPARE(shown, colours);
        QVERIFY(tab->detailsNotice().isEmpty());
        QVERIFY(tab->editButton()->isPressable());
        QVERIFY(tab->deleteButton()->isPressable());
        QCOMPARE(tab->editButton()->iconColour(), colourAt(accentColour()));
        QCOMPARE(tab->deleteButton()->iconColour(), kRedText);
        QCOMPARE(tab->editButton()->accessibleName(), ObjectNotesTexts::editTooltip());
        QCOMPARE(tab->deleteButton()->accessibleName(), ObjectNotesTexts::deleteTooltip());
    }

    // A note without an end has no second line and no validity card; a note to be deleted
    // automatically without an end has none either; a long text stays within two lines.
    void notesWithoutAnEnd_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("details");
        QTest::newRow("no end, no author") << R"({"id": "1", "text": "Gate code changed"})"
                                           << QStringList{"Note text: Gate code changed"};
        // The flag alone must not bring up a validity card, since there is no date to show on it.
        // The creation time is cut down to its day, so 2026-03-02T10:05:00 becomes 02.03.2026.
        QTest::newRow("automatic deletion without an end")
            << R"({"id": "1", "text": "Gate code changed", "autoDelete": true,
                   "createdBy": "Ana", "createdAt": "2026-03-02T10:05:00"})"
            << QStringList{"Note text: Gate code changed", "Author: Ana · 02.03.2026"};
        QTest::newRow("an author without a time")
            << R"({"id": "1", "text": "Gate code changed", "createdBy": "Ana"})"
            << QStringList{"Note text: Gate code changed", "Author: Ana"};
        // The value must come back character for character. QLabel by default guesses whether a
        // string is rich text, so tags typed into a note are a case of their own.
        QTest::newRow("markup stays text") << R"({"id": "1", "text": "<b>bold</b> <img src=x>"})"
                                           << QStringList{"Note text: <b>bold</b> <img src=x>"};
    }
    void notesWithoutAnEnd()
    {
        QFETCH(QString, note);
        QFETCH(QStringList, details);
        TabFrame f;
        // A queued reply serves one request and takes the place of the double's own answer, so the
        // list holds just this note.
        f.service.server().enqueue("GET", kNotesOfWarehouse,
                                   CannedReply::envelope(QJsonArray{jsonObject(note.toUtf8())}));
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        QCOMPARE(tab->rows().size(), 1);
        // A missing end means no label at all, not an empty one. The frame's rows() relies on the
        // same null when it builds its strings.
        QVERIFY(!tab->rows().at(0)->validityLabel());
        tab->rows().at(0)->press();
        QCOMPARE(f.details(), details);
    }

    void aReadOnlyOperatorSeesNoButtons_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("operator") << kOperator << true;
        QTest::newRow("read-only operator") << kReadonlyOperator << false;
    }
    void aReadOnlyOperatorSeesNoButtons()
    {
        QFETCH(QString, login);
        QFETCH(bool, buttons);
        TabFrame f(login);
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        tab->rows().at(0)->press();
        QCOMPARE(tab->isReadOnly(), !buttons);
        QCOMPARE(tab->addButton() != nullptr, buttons);
        QCOMPARE(tab->editButton() != nullptr, buttons);
        QCOMPARE(tab->deleteButton() != nullptr, buttons);
        // The list and the details are everyone's.
        QCOMPARE(tab->rows().size(), 2);
        // The first demo note has all three cards: text, end and author.
        QCOMPARE(tab->details().size(), 3);
        if (buttons)
            return;
        // Nor can the changes be run some other way.
        f.draft = ObjectNoteDraft{"Sneaked in", std::nullopt, false, 0};
        tab->add();
        tab->edit();
        tab->deleteSelected();
        // There is no event to wait for when nothing should happen, so the event loop runs for a
        // moment to let a wrongly started request reach the double.
        QTest::qWait(50);
        QVERIFY(f.dialogNotes.isEmpty());
        QVERIFY(f.asked.isEmpty());
        for (const dev::ReceivedRequest& request : f.service.server().received())
            QCOMPARE(request.method, QByteArray("GET"));
    }

    // Each change is done only when the service took it: 2xx, no code or 0. Then the list is
    // reloaded and the success toast shows; otherwise the failure toast, and the list stays.
    void theChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<bool>("stillSelected");
        // An invalid variant means that no reply is queued: the double then handles the write
        // itself and changes its notes, which the reload brings back.
        const QVariant taken;
        const QVariant refused =
            QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
        // The HTTP status is a success here and only the code 1 in the envelope says no, so a tab
        // that looked at the status alone would report the change as done.
        const QVariant refusedIn200 =
            QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 1, "No"));
        // Plain text instead of an envelope: the failure has to be recognised without any JSON to
        // read.
        const QVariant down = QVariant::fromValue(CannedReply::text(500, "down"));
        QTest::newRow("add") << "add" << taken << "Note added." << true << true;
        QTest::newRow("add refused") << "add" << refused << "Could not add." << false << true;
        QTest::newRow("add refused inside a 200")
            << "add" << refusedIn200 << "Could not add." << false << true;
        QTest::newRow("add on a server down") << "add" << down << "Could not add." << false << true;
        QTest::newRow("edit keeps the note selected")
            << "edit" << taken << "Note updated." << true << true;
        QTest::newRow("edit refused") << "edit" << refused << "Could not update." << false << true;
        QTest::newRow("edit refused inside a 200")
            << "edit" << refusedIn200 << "Could not update." << false << true;
        QTest::newRow("delete leaves nothing selected")
            << "delete" << taken << "Note deleted." << true << false;
        QTest::newRow("delete refused")
            << "delete" << refused << "Could not delete." << false << true;
        QTest::newRow("delete refused inside a 200")
            << "delete" << refusedIn200 << "Could not delete." << false << true;
        QTest::newRow("delete on a server down")
            << "delete" << down << "Could not delete." << false << true;
    }
    void theChanges()
    {
        QFETCH(QString, change);
        QFETCH(QVariant, reply);
        QFETCH(QString, toast);
        QFETCH(bool, reloaded);
        QFETCH(bool, stillSelected);
        TabFrame f;
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        tab->rows().at(0)->press();
        // A new note goes to the list's path, while edits and deletions go to the path of the note
        // itself. The id is that of the row pressed just above, so the two must change together.
        const QString path =
            change == "add" ? kNotesOfWarehouse : kNotesOfWarehouse + "/note-h30-1";
        const QByteArray method = change == "add" ? "POST" : change == "edit" ? "PUT" : "DELETE";
        if (reply.isValid())
            f.service.server().enqueue(method, path, reply.value<CannedReply>());
        // Counted after the first load has settled, so that only loads caused by the change make a
        // difference. One load before and a successful change give two; a refused change leaves it
        // at one.
        const qsizetype loads = f.requests(kNotesOfWarehouse);
        f.draft = ObjectNoteDraft{"Gate code changed", std::nullopt, false, 0};
        if (change == "add")
            tab->add();
        else if (change == "edit")
            tab->edit();
        else
            tab->deleteSelected();
        // These checks come straight after the call, before the test waits for anything; once it
        // has waited, the write could be over. All three buttons are off meanwhile, so no second
        // change can be started from them.
        QVERIFY(tab->isBusy());
        QVERIFY(!tab->addButton()->isActive());
        QVERIFY(!tab->editButton()->isPressable());
        QVERIFY(!tab->deleteButton()->isPressable());
        // Both waits are needed: the toast shows that the write was answered, and settling covers
        // the reload that may go with it. Settling alone would not prove that the toast had come.
        QVERIFY(awaitUntil([&] { return !f.toasts().isEmpty(); }));
        QVERIFY(f.settled());
        // Comparing the whole list also proves that there was exactly one toast.
        QCOMPARE(f.toasts(), QStringList{toast});
        QVERIFY(!tab->isBusy());
        QVERIFY(tab->addButton()->isActive());
        QCOMPARE(f.requests(kNotesOfWarehouse), loads + (reloaded ? 1 : 0));
        QCOMPARE(tab->selectedNote().has_value(), stillSelected);
        QCOMPARE(tab->editButton()->isPressable(), stillSelected);
        // A refusal leaves the list as it was; the double holds what it took.
        QStringList texts;
        for (const ObjectNote& note : tab->notes())
            texts.append(note.text);
        // The expected list starts as the double's two notes and gets the change only if it was
        // accepted: a new note comes last, an edit replaces the first text in place, a deletion
        // leaves just the guard dog.
        QStringList expected{"Renovation works: the contractor holds the side-door key",
                             "Guard dog on the premises at night"};
        if (reloaded && change == "add")
            expected.append("Gate code changed");
        if (reloaded && change == "edit")
            expected[0] = "Gate code changed";
        if (reloaded && change == "delete")
            expected.removeFirst();
        QCOMPARE(texts, expected);
        // The text has changed, so it is the id that shows the same note is still selected.
        if (change == "edit" && reloaded)
            QCOMPARE(*tab->selectedId(), QString("note-h30-1"));
        if (change == "delete")
            QCOMPARE(f.asked, QStringList{"note-h30-1"});
    }

    // The dialog opens without a note for a new one and with the selected note for an edit;
    // closing it, or answering no to the deletion, asks the service nothing.
    void aDialogClosedChangesNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("add") << "add";
        QTest::newRow("edit") << "edit";
        QTest::newRow("delete") << "delete";
    }
    void aDialogClosedChangesNothing()
    {
        QFETCH(QString, change);
        TabFrame f;
        f.confirm = false;
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        // The second note is picked, so the edit case proves that the dialog gets the selected
        // note and not merely the first one.
        tab->rows().at(1)->press();
        if (change == "add")
            tab->add();
        else if (change == "edit")
            tab->edit();
        else
            tab->deleteSelected();
        // A dialog that gives nothing back must not leave the tab busy, or its buttons would stay
        // off with no write to end that state.
        QVERIFY(!tab->isBusy());
        QTest::qWait(50);
        // One empty entry says two things: the dialog was opened exactly once, and without a note,
        // although one was selected.
        if (change == "add")
            QCOMPARE(f.dialogNotes, (QList<std::optional<ObjectNote>>{std::nullopt}));
        if (change == "edit") {
            // The size is checked first because at(0) on an empty list would abort the run; a
            // failed QCOMPARE returns before that.
            QCOMPARE(f.dialogNotes.size(), 1);
            QCOMPARE(f.dialogNotes.at(0)->id, QString("note-h30-2"));
        }
        for (const dev::ReceivedRequest& request : f.service.server().received())
            QCOMPARE(request.method, QByteArray("GET"));
        QVERIFY(f.toasts().isEmpty());
        QVERIFY(tab->selectedNote());
    }

    // What the dialog hands back goes to the service as it is: the end in UTC with its
    // milliseconds, or null with no deletion.
    void theDraftGoesToTheService_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QVariant>("expiresAt");
        QTest::addColumn<bool>("autoDelete");
        // QDateTime holds nothing finer than milliseconds, so the remaining microseconds travel
        // beside it in the draft. An end at 250 ms with 125 here is sent as ".250125Z", while 0
        // leaves the three digits ".000Z".
        QTest::addColumn<int>("micro");
        QTest::addColumn<QString>("sent");
        const QDateTime end(QDate(2027, 3, 5), QTime(0, 0), Qt::UTC);
        QTest::newRow("a new note with an end")
            << "add" << QVariant(end) << true << 0 << "2027-03-05T00:00:00.000Z";
        QTest::newRow("an edited note keeping its microseconds")
            << "edit" << QVariant(end.addMSecs(250)) << false << 125
            << "2027-03-05T00:00:00.250125Z";
        // An invalid variant becomes a draft without an end, and the empty "sent" stands for a
        // JSON null in the expected body.
        QTest::newRow("an end taken away") << "edit" << QVariant() << false << 0 << "";
    }
    void theDraftGoesToTheService()
    {
        QFETCH(QString, change);
        QFETCH(QVariant, expiresAt);
        QFETCH(bool, autoDelete);
        QFETCH(int, micro);
        QFETCH(QString, sent);
        TabFrame f;
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        tab->rows().at(0)->press();
        f.draft = ObjectNoteDraft{"Gate code changed",
                                  expiresAt.isValid() ? std::optional(expiresAt.toDateTime())
                                                      : std::nullopt,
                                  autoDelete, micro};
        change == "add" ? tab->add() : tab->edit();
        QVERIFY(awaitUntil([&] { return !f.toasts().isEmpty(); }));
        // For a new note the path has also received the loads of the list, so those are filtered
        // out before the last write is taken.
        QList<dev::ReceivedRequest> writes;
        for (const dev::ReceivedRequest& request : f.service.requestsTo(
                 change == "add" ? DemoObjectNotes::hubNotesPath("h-30")
                                 : DemoObjectNotes::hubNotesPath("h-30") + "/note-h30-1")) {
            if (request.method != "GET")
                writes.append(request);
        }
        QVERIFY(!writes.isEmpty());
        const dev::ReceivedRequest& write = writes.last();
        QCOMPARE(write.method, change == "add" ? QByteArray("POST") : QByteArray("PUT"));
        // The body is compared as text, which also fixes the order of the fields and the absence
        // of spaces. A body written from a QJsonObject would fail, since that sorts its keys and
        // would put autoDelete first.
        QCOMPARE(
            QString::fromUtf8(write.body),
            QString(R"({"text":"Gate code changed","expiresAt":%1,"autoDelete":%2})")
                .arg(sent.isEmpty() ? "null" : '"' + sent + '"', autoDelete ? "true" : "false"));
        QCOMPARE(noteBodyOf(write).value("text").toString(), QString("Gate code changed"));
    }

    // The selection stays across a reload while its note is there; a reload without it shows
    // "Select a note from the list" with the buttons off.
    void theSelectionAcrossAReload()
    {
        TabFrame f;
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        tab->rows().at(1)->press();
        tab->load();
        QVERIFY(tab->isLoading());
        QVERIFY(f.settled());
        QCOMPARE(tab->selectedNote()->id, QString("note-h30-2"));
        QVERIFY(tab->rows().at(1)->isSelected());

        // The second note is selected at this point and the next answer contains only the first,
        // so the selection has nothing left to hold on to.
        f.service.server().enqueue(
            "GET", kNotesOfWarehouse,
            CannedReply::envelope(QJsonArray{QJsonObject{{"id", "note-h30-1"}, {"text", "t"}}}));
        tab->load();
        QVERIFY(f.settled());
        QVERIFY(!tab->selectedNote());
        QCOMPARE(tab->detailsNotice(), QString("Select a note from the list"));
        QVERIFY(!tab->editButton()->isPressable());
        QVERIFY(!tab->deleteButton()->isPressable());
    }

    // A refused or failed load is no empty list: "Could not load notes" with "Retry", which asks
    // again.
    void aFailedLoadOffersRetry_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("refused") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
        // The data is a valid empty list, so only the code 1 separates this from an object without
        // notes. Ignoring it would show "No notes" instead of the failure.
        QTest::newRow("refused inside a 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{}, 1, "No"));
        QTest::newRow("server down") << QVariant::fromValue(CannedReply::text(503, "down"));
        // The envelope reports success, but its data is an object where an array is needed. That
        // counts as a failed load, not as an empty list.
        QTest::newRow("data that is no list")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"text", "t"}}));
    }
    void aFailedLoadOffersRetry()
    {
        QFETCH(QVariant, reply);
        TabFrame f;
        // The failure is used up by the first load, so the retry gets the double's own two notes.
        f.service.server().enqueue("GET", kNotesOfWarehouse, reply.value<CannedReply>());
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        QVERIFY(tab->hasFailed());
        QCOMPARE(tab->listNotice(), QString("Could not load notes"));
        QVERIFY(tab->rows().isEmpty());
        QVERIFY(tab->retryButton());
        QCOMPARE(tab->retryButton()->text(), QString("Retry"));
        tab->retryButton()->press();
        QVERIFY(f.settled());
        QVERIFY(!tab->hasFailed());
        QVERIFY(!tab->retryButton());
        QCOMPARE(tab->rows().size(), 2);
        // The first load and the one from the button: a failure does not make the tab ask again by
        // itself.
        QCOMPARE(f.requests(kNotesOfWarehouse), 2);
    }

    void anEmptyListAndAnObjectWithoutADevice_data()
    {
        QTest::addColumn<bool>("device");
        QTest::newRow("no notes") << true;
        QTest::newRow("no device id: nothing asked") << false;
    }
    void anEmptyListAndAnObjectWithoutADevice()
    {
        QFETCH(bool, device);
        TabFrame f;
        f.service.server().enqueue("GET", kNotesOfWarehouse, CannedReply::envelope(QJsonArray{}));
        MonitoredObject object = warehouseHub();
        // Without a device id there is no path to ask. The tab then shows the same notices as for
        // an empty list and does not count it as a failure; the reply queued above stays unused.
        if (!device)
            object.techId.clear();
        ObjectNotesTab* tab = f.show(object);
        QVERIFY(f.settled());
        QCOMPARE(tab->listNotice(), QString("No notes"));
        QCOMPARE(tab->detailsNotice(), QString("Select a note from the list"));
        QVERIFY(!tab->hasFailed());
        QTest::qWait(50);
        QCOMPARE(f.requests(kNotesOfWarehouse), device ? 1 : 0);
    }

    // Another object drops the selection and loads its own notes; a fresh copy of the one shown
    // asks nothing. A load that comes back for an object no longer shown is dropped.
    void anotherObject_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("path");
        // An empty path means that no request is expected.
        QTest::newRow("a fresh copy") << "name" << QString();
        QTest::newRow("another device id") << "techId"
                                           << "/api/v1/" + DemoObjectNotes::hubNotesPath("h-31");
        // The notes path follows the kind and the device id: another kind with the same "h-30"
        // asks under the device path instead of the hub path.
        QTest::newRow("another kind") << "type"
                                      << "/api/v1/" + DemoObjectNotes::deviceNotesPath("h-30");
        // The object's own id is not part of the path, so this case asks the same path again. It
        // still counts as another object and must load anew.
        QTest::newRow("another id") << "id" << kNotesOfWarehouse;
    }
    void anotherObject()
    {
        QFETCH(QString, change);
        QFETCH(QString, path);
        TabFrame f;
        ObjectNotesTab* tab = f.show();
        QVERIFY(f.settled());
        tab->rows().at(0)->press();
        // The answer reuses the id of the note selected above. A plain reload would keep the
        // selection for that id, so losing it here can only come from the change of object.
        if (!path.isEmpty())
            f.service.server().enqueue("GET", path,
                                       CannedReply::envelope(QJsonArray{QJsonObject{
                                           {"id", "note-h30-1"}, {"text", "Gate code changed"}}}));
        const qsizetype before = f.requests(kNotesOfWarehouse);
        MonitoredObject next = warehouseHub();
        if (change == "name")
            next.name = QStringLiteral("Warehouse, renamed");
        else if (change == "techId")
            next.techId = QStringLiteral("h-31");
        else if (change == "type")
            next.type = MonitoredObjectType::noda;
        else
            next.id = QStringLiteral("h-99");
        tab->setObject(next);
        QCOMPARE(tab->object(), next);
        if (path.isEmpty()) {
            // A fresh copy starts no load, keeps the selection, and after a short wait the number
            // of requests is still the same.
            QVERIFY(!tab->isLoading());
            QCOMPARE(tab->selectedNote()->id, QString("note-h30-1"));
            QTest::qWait(100);
            QCOMPARE(f.requests(kNotesOfWarehouse), before);
            return;
        }
        QVERIFY(tab->isLoading());
        QVERIFY(f.settled());
        // Even a note of the same id is not selected for the other object.
        QVERIFY(!tab->selectedId());
        QCOMPARE(f.rows(), QStringList{"Gate code changed"});
        // The warehouse's own path already had its first load, so one is added to the earlier
        // count; the other paths are asked for the first time.
        QCOMPARE(f.requests(path), path == kNotesOfWarehouse ? before + 1 : 1);
    }

    void aLateAnswerForAnotherObjectIsDropped()
    {
        TabFrame f;
        // The warehouse's answer is held back for 400 ms, so its load is still open when the
        // object changes. For the same reason the test does not settle between show() and
        // setObject().
        f.service.server().enqueue(
            "GET", kNotesOfWarehouse,
            CannedReply::envelope(DemoObjectNotes::demoNotes(DemoObjectNotes::hubNotesPath("h-30")))
                .delayed(400));
        ObjectNotesTab* tab = f.show();
        MonitoredObject other = warehouseHub();
        other.id = other.techId = QStringLiteral("h-10");
        tab->setObject(other);
        QVERIFY(f.settled());
        QCOMPARE(f.rows(), QStringList{"Keys at the guard post; call the manager first | "
                                       "Valid until 30.06.2027"});
        // The wait is longer than the 400 ms delay, so the late answer has had time to arrive
        // before the rows are compared again. Without it the test would end before the case it is
        // about.
        QTest::qWait(600);
        QCOMPARE(f.rows(), QStringList{"Keys at the guard post; call the manager first | "
                                       "Valid until 30.06.2027"});
    }
};

// The test class is declared in a source file, so the moc output has to be included below it.
// Without that include the meta-object behind Q_OBJECT would be undefined and the program would
// not link.
ZT_WIDGET_TEST_MAIN(ObjectNotesTabTest)

#include "ObjectNotesTabTest.moc"
