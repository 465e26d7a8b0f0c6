#include "areas/objects/widgets/contacts/ObjectContactsPanel.h"
#include "app/LocaleNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/contacts/ObjectContactsApi.h"
#include "areas/objects/widgets/contacts/AddContactDialog.h"
#include "areas/objects/widgets/contacts/ContactCard.h"
#include "areas/objects/widgets/contacts/ContactEditor.h"
#include "areas/objects/widgets/contacts/ContactListRow.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPromise>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace contactspanel {

// The list's path; tests append an id to it, as in kContacts + "/c-8", to script the answer to a
// change of one contact.
const QString kContacts = QStringLiteral("/api/v1/noda/n-20/contacts");

// The operator in English, a window, and the panel of the pharmacy's device on the double, whose
// dialogs answer as the test tells them.
struct ContactsFrame : SignedIn
{
    ContactsFrame()
    {
        // The locale is set before any widget is built, because the expected notices, captions and
        // toasts are written in English.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(900, 600);
        window.show();
    }
    ~ContactsFrame()
    {
        // Deleted while the window is still alive, which also takes the panel off the window's
        // list of children, so it is not deleted twice. The pointer is null in tests that never
        // call show(), and deleting null does nothing. The Russian texts are put back so that
        // English does not leak into the next test.
        delete panel;
        setCurrentTexts(AppTextsRu);
    }

    // Call it after the replies are queued and once per frame: a second call would overwrite the
    // pointer that the destructor and the helpers below use.
    ObjectContactsPanel* show()
    {
        panel = new ObjectContactsPanel(scope->read(objectContactsRepositoryProvider),
                                        scope->read(timeSourceProvider), "n-20", &window);
        // The answers are read through the frame when a dialog is asked for, so a test may set
        // added and confirm at any time before that. The futures are ready at once, so no window
        // opens and nobody has to press a button.
        panel->setDialogs(
            {[this](QWidget*, const QString&) { return QtFuture::makeReadyFuture(added); },
             [this](QWidget*, const ObjectContact&) {
                 return QtFuture::makeReadyFuture(confirm);
             }});
        // No layout holds the panel, so it gets its size by hand; a test that compares its width
        // with the window's relies on this.
        panel->resize(window.size());
        panel->show();
        return panel;
    }
    // Needs show() first, as the panel is null until then.
    bool settled() const
    {
        return awaitUntil([this] { return !panel->isLoading(); });
    }
    // Folds each list row into one string, so that a single comparison covers order, name, phone
    // and selection: a selected contact reads "Асель Нурланова | +7 701 555 10 07 *", the others
    // have no star.
    QStringList rows() const
    {
        QStringList shown;
        for (const ContactListRow* row : panel->rows())
            shown.append(row->nameText() + " | " + row->phoneText() +
                         (row->isHighlighted() ? " *" : ""));
        return shown;
    }
    // Toasts are looked up on the window, not on the panel, because that is where they are put.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts.append(toast->card()->text());
        return texts;
    }

    QWidget window;
    ObjectContactsPanel* panel = nullptr;
    std::optional<ObjectContact> added;
    bool confirm = true;
};

} // namespace contactspanel

using namespace contactspanel;

class ObjectContactsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheListAndTheFirstContact_data()
    {
        // An invalid QVariant means that nothing is queued and the double answers by itself; the
        // data tables below use the same convention.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("listNotice");
        QTest::addColumn<QString>("detailsNotice");
        QTest::addColumn<QStringList>("card");
        QTest::newRow("the double's contacts")
            << QVariant()
            << QStringList{"Асель Нурланова | +7 701 555 10 07 *",
                           "Данияр Ахметов | +7 701 555 10 08",
                           "Мадина Серікқызы | +7 701 555 10 09"}
            << ""
            << ""
            << QStringList{"First name: Асель Нурланова", "Phone: +7 701 555 10 07",
                           "Email: asel@pharmacy.test"};
        // The list shows the first of several phones, while the card numbers them from the second
        // on. A missing name or phone becomes a dash in the list, but an empty email gets no card
        // row at all.
        QTest::newRow("no names, no phones, several phones, markup")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{
                   QJsonObject{{"id", "a"}, {"phones", QJsonArray{"1", "2", "3"}}, {"email", ""}},
                   QJsonObject{{"id", "b"}, {"firstName", "<b>x</b>"}}}))
            << QStringList{"— | 1 *", "<b>x</b> | —"} << ""
            << "" << QStringList{"First name: —", "Phone: 1", "Phone 2: 2", "Phone 3: 3"};
        // Null data in a successful answer counts as an empty list, so both notices appear, unlike
        // the refusal below, which must not claim that there are no contacts.
        QTest::newRow("none") << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null))
                              << QStringList{} << "No contacts yet"
                              << "Select a contact" << QStringList{};
        QTest::newRow("a refusal is no empty list")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 403, "No", 403))
            << QStringList{} << "Could not load contacts"
            << "" << QStringList{};
        // Small oddities do not spoil a record: 2.7 and null pass as partitions, and phones sent
        // as a text count as no phones, which leaves the card with the name alone.
        QTest::newRow("a fractional partition, a null one, phones as a text")
            << QVariant::fromValue(
                   CannedReply::envelope(QJsonArray{QJsonObject{{"id", "a"},
                                                                {"firstName", "A"},
                                                                {"partitionNum", 2.7},
                                                                {"phones", "+7 701"}},
                                                    QJsonObject{{"id", "b"},
                                                                {"firstName", "B"},
                                                                {"partitionNum", QJsonValue::Null},
                                                                {"phones", QJsonArray{"+7 702"}}}}))
            << QStringList{"A | — *", "B | +7 702"} << ""
            << "" << QStringList{"First name: A"};
        // One record with a partition of the wrong type fails the whole load: the well-formed
        // contact "a" is not shown either.
        QTest::newRow("a partition as a flag")
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"partitionNum", true}}}))
            << QStringList{} << "Could not load contacts"
            << "" << QStringList{};
        QTest::newRow("a partition as text") << QVariant::fromValue(CannedReply::envelope(
                                                    QJsonArray{QJsonObject{{"partitionNum", "1"}}}))
                                             << QStringList{} << "Could not load contacts"
                                             << "" << QStringList{};
    }
    void showsTheListAndTheFirstContact()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, rows);
        QFETCH(QString, listNotice);
        QFETCH(QString, detailsNotice);
        QFETCH(QStringList, card);
        ContactsFrame frame;
        if (reply.isValid())
            frame.service.server().enqueue("GET", kContacts, reply.value<CannedReply>());
        frame.show();
        QVERIFY(frame.settled());
        QCOMPARE(frame.rows(), rows);
        QCOMPARE(frame.panel->listNotice(), listNotice);
        QCOMPARE(frame.panel->detailsNotice(), detailsNotice);
        // The card is null when no contact is selected; an empty list stands in for it, so that
        // the rows without contacts can be compared in the same way.
        QCOMPARE(frame.panel->card() ? frame.panel->card()->rows() : QStringList{}, card);
    }

    // Whatever the service keeps is shown as plain text in the lines it has: a row stays one
    // line, a card value two, and nothing widens the panel.
    void outsideTextKeepsToItsLines_data()
    {
        QTest::addColumn<QJsonObject>("record");
        // The number of values expected on the card: one for the whole name, one per phone and one
        // for an email if there is one. Name, phone and email give 3; a hundred phones without an
        // email give 101.
        QTest::addColumn<int>("cardRows");
        QJsonArray hundred;
        for (int i = 0; i < 100; ++i)
            hundred.append(QStringLiteral("+7 701 000 %1").arg(i, 4, 10, QLatin1Char('0')));
        QTest::newRow("ten thousand characters")
            << QJsonObject{{"id", "a"},
                           {"firstName", QString(10000, u'я')},
                           {"lastName", QString(10000, u'x')},
                           {"phones", QJsonArray{QString(10000, u'7')}},
                           {"email", QString(10000, u'm')}}
            << 3;
        QTest::newRow("markup") << QJsonObject{{"id", "a"},
                                               {"firstName", "<b>Марат</b>"},
                                               {"lastName", "<img src=x>"},
                                               {"phones", QJsonArray{"<a href='x'>1</a>"}},
                                               {"email", "<i>e</i>"}}
                                << 3;
        // U+202E is the right-to-left override, which turns the direction of the characters after
        // it; this record has no email, hence two card rows.
        QTest::newRow("right to left")
            << QJsonObject{{"id", "a"},
                           {"firstName", QString::fromUtf8("عبد الله الخوارزمي").repeated(40)},
                           {"lastName", QString::fromUtf8("שלום")},
                           {"phones", QJsonArray{QString(QChar(0x202E)) + "+7 701"}}}
            << 2;
        QTest::newRow("a hundred phones")
            << QJsonObject{{"id", "a"}, {"firstName", "A"}, {"lastName", "B"}, {"phones", hundred}}
            << 101;
    }
    void outsideTextKeepsToItsLines()
    {
        QFETCH(QJsonObject, record);
        QFETCH(int, cardRows);
        ContactsFrame frame;
        // An ordinary contact whose row gives the height that the odd one must match. It comes
        // second, so that the odd record is the one selected and shown on the card.
        const QJsonObject plain{{"id", "p"}, {"firstName", "Ann"}, {"phones", QJsonArray{"1"}}};
        frame.service.server().enqueue("GET", kContacts,
                                       CannedReply::envelope(QJsonArray{record, plain}));
        frame.show();
        QVERIFY(frame.settled());
        // Lets pending layout work run before heights and widths are read.
        QApplication::processEvents();
        QCOMPARE(frame.panel->rows().size(), 2);
        const ContactListRow* odd = frame.panel->rows().first();
        const ContactListRow* usual = frame.panel->rows().last();
        QCOMPARE(odd->height(), usual->height());
        for (const LineClampedText* line : {odd->nameLabel(), odd->phoneLabel()}) {
            QCOMPARE(line->textFormat(), Qt::PlainText);
            QVERIFY(!line->shownText().contains('\n'));
            QVERIFY(line->width() < frame.window.width());
            // Tooltips read markup, so a full text shown there has to begin with the widget's own
            // paragraph tag and not with the record's characters.
            QVERIFY(line->toolTip().isEmpty() || line->toolTip().startsWith("<p style"));
        }
        // Nothing of it asks for more room than the window has.
        QVERIFY(frame.panel->minimumSizeHint().width() <= frame.window.width());
        QCOMPARE(frame.panel->width(), frame.window.width());

        ContactCard* card = frame.panel->card();
        QVERIFY(card);
        QCOMPARE(card->rows().size(), cardRows);
        int values = 0;
        for (const QLabel* label : card->findChildren<QLabel*>()) {
            // No meta-object of its own: qobject_cast would take any label for one.
            const auto* value = dynamic_cast<const LineClampedText*>(label);
            if (!value)
                continue;
            ++values;
            QCOMPARE(value->textFormat(), Qt::PlainText);
            // One line break at most means two lines at most; the height check below allows two
            // line boxes and two spare pixels.
            QVERIFY(value->shownText().count('\n') <= 1);
            QVERIFY(value->height() <= 2 * value->lineBox() + 2);
        }
        QCOMPARE(values, cardRows);
        // A second pass over all labels, so that the captions are held to plain text as well as
        // the values counted above.
        for (const QLabel* label : card->findChildren<QLabel*>())
            QVERIFY(label->textFormat() == Qt::PlainText);
        QVERIFY(card->width() < frame.window.width());

        // The editor holds every phone and every character, to be sent back unchanged.
        card->editButton()->press();
        ContactEditor* editor = frame.panel->editor();
        QVERIFY(editor);
        const ContactDraft draft = editor->draft();
        // The expected values come from parsing the same JSON, so the editor is compared with what
        // the parser kept, not with the raw record. A missing email is an empty optional there and
        // an empty field in the editor. The last check turns the draft back into a contact and
        // finds the phones unchanged.
        const ObjectContact read = ObjectContact::fromJson(record);
        QCOMPARE(draft.phoneFields, read.phones);
        QCOMPARE(draft.firstName, read.firstName);
        QCOMPARE(draft.email, read.email.value_or(QString()));
        QCOMPARE(draft.contactFor(read).phones, read.phones);
    }

    // Walks through the rule behind "Save": it needs a last name that is not blank and at least
    // one phone that is not blank. The contact comes with names but no phones, so the phone alone
    // decides until the last name is blanked near the end.
    void theEditorsPhoneFields()
    {
        ContactsFrame frame;
        frame.service.server().enqueue("GET", kContacts,
                                       CannedReply::envelope(QJsonArray{QJsonObject{
                                           {"id", "a"}, {"firstName", "A"}, {"lastName", "B"}}}));
        frame.show();
        QVERIFY(frame.settled());
        frame.panel->card()->editButton()->press();
        ContactEditor* editor = frame.panel->editor();
        QVERIFY(editor);
        QVERIFY(frame.rows().first().endsWith("—"));
        // A contact without phones still gets one empty field to type in, and the last field left
        // cannot be removed.
        QCOMPARE(editor->phoneFields().size(), 1);
        QVERIFY(editor->removeButtons().first()->isHidden());
        QVERIFY(!editor->saveButton()->isEnabled());
        editor->phoneFields().first()->setText("  ");
        QVERIFY(!editor->saveButton()->isEnabled());
        // One filled phone is enough, even though the first field still holds two spaces. With two
        // fields, both can now be removed.
        editor->addPhoneField("+7 1");
        QVERIFY(editor->saveButton()->isEnabled());
        QVERIFY(!editor->removeButtons().at(0)->isHidden());
        QVERIFY(!editor->removeButtons().at(1)->isHidden());
        editor->lastNameField()->setText(" ");
        QVERIFY(!editor->saveButton()->isEnabled());

        // From the keyboard: Tab from the first phone reaches its "Remove", and Space takes the
        // field away; the one left has none.
        editor->phoneFields().first()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(editor->phoneFields().first(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor->removeButtons().first());
        QTest::keyClick(editor->removeButtons().first(), Qt::Key_Space);
        // Gives the event loop a turn after the key press, before the fields are counted. The
        // blank field is the one that goes, so "+7 1" moves up to first place.
        QTest::qWait(10);
        QCOMPARE(editor->phoneFields().size(), 1);
        QCOMPARE(editor->phoneFields().first()->text(), QString("+7 1"));
        QVERIFY(editor->removeButtons().first()->isHidden());
    }

    // A refused save keeps the form; a taken one reloads and keeps the contact selected.
    void savingAnEditedContact_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("saved");
        QTest::newRow("taken") << QVariant() << true;
        // The refusal sits in the envelope's code, 1, while the HTTP status is a success; the row
        // below refuses by HTTP status, with a body that is no envelope.
        QTest::newRow("refused in a 200 answer")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 1, "No")) << false;
        QTest::newRow("refused") << QVariant::fromValue(CannedReply::text(400, "bad")) << false;
    }
    void savingAnEditedContact()
    {
        QFETCH(QVariant, reply);
        QFETCH(bool, saved);
        ContactsFrame frame;
        if (reply.isValid())
            frame.service.server().enqueue("PUT", kContacts + "/c-8", reply.value<CannedReply>());
        frame.show();
        QVERIFY(frame.settled());
        // The second contact, c-8, is taken on purpose: a reload that lost the selection would
        // fall back to the first, c-7, and the test would notice.
        frame.panel->rows().at(1)->press();
        frame.panel->card()->editButton()->press();
        ContactEditor* editor = frame.panel->editor();
        // The blanks around the number are there to be trimmed: after a successful save the card
        // reads "Phone: +7 777", while a refused one leaves the field exactly as typed.
        editor->phoneFields().first()->setText(" +7 777 ");
        editor->addPhoneField("+7 777");
        editor->save();
        if (saved) {
            // The card coming back in place of the editor marks the end of the save.
            QVERIFY(awaitUntil([&] { return frame.panel->card() != nullptr; }));
            QCOMPARE(frame.panel->selectedId(), "c-8");
            // Row 0 of the card is the name, so row 1 is the first phone.
            QCOMPARE(frame.panel->card()->rows().at(1), "Phone: +7 777");
            QVERIFY(frame.toasts().isEmpty());
            return;
        }
        QVERIFY(awaitUntil([&] { return !frame.toasts().isEmpty(); }));
        QCOMPARE(frame.toasts(), QStringList{"Could not save the contact"});
        // Compares pointers: the form must be the very same widget, not a new one filled from the
        // stored contact. It must also have left the saving state, so that the user can try again.
        QCOMPARE(frame.panel->editor(), editor);
        QVERIFY(!editor->isSaving());
        QCOMPARE(editor->phoneFields().first()->text(), " +7 777 ");
    }

    void deletingAContact_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("toasts");
        // The selected contact, c-7, is the one deleted, so the star moves to the next contact,
        // now first in the list.
        QTest::newRow("confirmed: the first left is selected")
            << true << QVariant()
            << QStringList{"Данияр Ахметов | +7 701 555 10 08 *",
                           "Мадина Серікқызы | +7 701 555 10 09"}
            << QStringList{};
        QTest::newRow("not confirmed") << false << QVariant()
                                       << QStringList{"Асель Нурланова | +7 701 555 10 07 *",
                                                      "Данияр Ахметов | +7 701 555 10 08",
                                                      "Мадина Серікқызы | +7 701 555 10 09"}
                                       << QStringList{};
        QTest::newRow("refused") << true
                                 << QVariant::fromValue(
                                        CannedReply::envelope(QJsonValue::Null, 2, "No"))
                                 << QStringList{"Асель Нурланова | +7 701 555 10 07 *",
                                                "Данияр Ахметов | +7 701 555 10 08",
                                                "Мадина Серікқызы | +7 701 555 10 09"}
                                 << QStringList{"Could not delete the contact"};
    }
    void deletingAContact()
    {
        QFETCH(bool, confirm);
        QFETCH(QVariant, reply);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, toasts);
        ContactsFrame frame;
        frame.confirm = confirm;
        if (reply.isValid())
            frame.service.server().enqueue("DELETE", kContacts + "/c-7",
                                           reply.value<CannedReply>());
        frame.show();
        QVERIFY(frame.settled());
        // Counted after the first load, so that a higher number later shows that the service was
        // asked again.
        const qsizetype loads = frame.service.requestsTo("noda/n-20/contacts").size();
        frame.panel->card()->deleteButton()->press();
        // Both conditions are needed: the panel is not loading before the reload begins either, so
        // the flag alone could end the wait too early. The row without confirmation skips both
        // waits, as nothing is expected to be sent.
        if (confirm && toasts.isEmpty())
            QVERIFY(awaitUntil([&] {
                return frame.service.requestsTo("noda/n-20/contacts").size() > loads &&
                       !frame.panel->isLoading();
            }));
        if (!toasts.isEmpty())
            QVERIFY(awaitUntil([&] { return !frame.toasts().isEmpty(); }));
        QCOMPARE(frame.rows(), rows);
        QCOMPARE(frame.toasts(), toasts);
    }

    void anAddedContactIsSelected_data()
    {
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("loads");
        // Two loads are the first one and the reload after adding; closing without a contact must
        // not cause a second.
        QTest::newRow("added") << "c-8" << 2;
        QTest::newRow("closed without a contact") << QString() << 1;
    }
    void anAddedContactIsSelected()
    {
        QFETCH(QString, added);
        QFETCH(int, loads);
        ContactsFrame frame;
        if (!added.isNull()) {
            // An id is enough, since the panel picks the contact out of the reloaded list by it;
            // c-8 is already among the double's contacts.
            ObjectContact contact;
            contact.id = added;
            frame.added = contact;
        }
        frame.show();
        QVERIFY(frame.settled());
        frame.panel->addContact();
        // Leaves time for a reload to start, so that an unwanted one would show up in the count
        // below.
        QTest::qWait(50);
        QVERIFY(frame.settled());
        QCOMPARE(frame.service.requestsTo("noda/n-20/contacts").size(), loads);
        QCOMPARE(frame.panel->selectedId(), added.isNull() ? "c-7" : added);
    }

    // However many phones are typed, the dialog stays inside the smallest window and "Save"
    // can be scrolled to.
    void theAddDialogKeepsToTheWindow_data()
    {
        QTest::addColumn<int>("phones");
        QTest::addColumn<QSize>("window");
        // Whether the form is expected to be taller than the space it gets: three phones fit at
        // 1280×800 but not at 956×538.
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one at 1280") << 1 << QSize(1280, 800) << false;
        QTest::newRow("three at 1280") << 3 << QSize(1280, 800) << false;
        QTest::newRow("three in the smallest") << 3 << QSize(956, 538) << true;
        QTest::newRow("forty in the smallest") << 40 << QSize(956, 538) << true;
    }
    void theAddDialogKeepsToTheWindow()
    {
        QFETCH(int, phones);
        QFETCH(QSize, window);
        QFETCH(bool, scrolls);
        ContactsFrame frame;
        frame.window.resize(window);
        QApplication::processEvents();
        const QFuture<std::optional<ObjectContact>> answer =
            showAddContactDialog(&frame.window, frame.scope->read(objectContactsRepositoryProvider),
                                 "n-20", frame.scope->read(timeSourceProvider));
        auto* editor = frame.window.findChild<ContactEditor*>(QStringLiteral("contactEditor"));
        QVERIFY(editor);
        // Starts at 1 because the form opens with one phone field already: for three phones the
        // loop adds two.
        for (int i = 1; i < phones; ++i)
            editor->addPhoneField(QString::number(i));
        QTest::qWait(50);
        auto* dialog = frame.window.findChild<QWidget*>(QStringLiteral("addContactDialog"));
        QVERIFY(dialog);
        auto* scroll = qobject_cast<QScrollArea*>(editor->parentWidget()->parentWidget());
        QVERIFY(scroll);
        // The scroll area's parent in window coordinates, so that it can be compared with the
        // window's own rectangle; if it sticks out, the failure message gives its bottom edge.
        const QRect card(scroll->parentWidget()->mapTo(&frame.window, QPoint()),
                         scroll->parentWidget()->size());
        QVERIFY2(frame.window.rect().contains(card), qPrintable(QString::number(card.bottom())));
        // Forty rows take a few layout passes on a busy machine: scroll again until they settle.
        const auto saveInView = [&] {
            scroll->ensureWidgetVisible(editor->saveButton());
            // The button's place is taken relative to the viewport, the part of the form in sight,
            // and the whole button has to lie inside it.
            const QRect save(editor->saveButton()->mapTo(scroll->viewport(), QPoint()),
                             editor->saveButton()->size());
            return scroll->viewport()->rect().contains(save);
        };
        QVERIFY(awaitUntil(saveInView));
        // While the window has room, the form is not scrolled at all.
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
        // Closing ends the future with an empty optional, which the last line checks; without it
        // the wait on the next line would have nothing to end it.
        frame.window.findChild<Surface*>(QStringLiteral("addContactClose"))->press();
        QVERIFY(await(answer));
        QVERIFY(!answer.result());
    }

    // The dialog answers once: a close while the save runs gives nothing, and the save's late
    // answer finds no editor to close.
    void theAddDialog_data()
    {
        QTest::addColumn<bool>("closeWhileSaving");
        QTest::newRow("saved") << false;
        QTest::newRow("closed while saving") << true;
    }
    void theAddDialog()
    {
        QFETCH(bool, closeWhileSaving);
        ContactsFrame frame;
        // The answer is held back for 300 ms, so that the close below falls while the save is
        // still under way.
        frame.service.server().enqueue(
            "POST", kContacts,
            CannedReply::envelope(QJsonObject{{"id", "c-9"}, {"firstName", "A"}}).delayed(300));
        const QFuture<std::optional<ObjectContact>> answer =
            showAddContactDialog(&frame.window, frame.scope->read(objectContactsRepositoryProvider),
                                 "n-20", frame.scope->read(timeSourceProvider));
        auto* editor = frame.window.findChild<ContactEditor*>(QStringLiteral("contactEditor"));
        QVERIFY(editor);
        // Inside the dialog the editor has no "Cancel" of its own; the way out is the dialog's
        // close button.
        QVERIFY(!editor->cancelButton());
        // Both names and a phone are filled in, so that the form is complete enough to be saved.
        editor->firstNameField()->setText("A");
        editor->lastNameField()->setText("B");
        editor->phoneFields().first()->setText("1");
        editor->save();
        // The saving state must begin within save() itself; otherwise the next step would close an
        // idle form and the second row would prove nothing.
        QVERIFY(editor->isSaving());
        if (closeWhileSaving)
            frame.window.findChild<Surface*>(QStringLiteral("addContactClose"))->press();
        QVERIFY(await(answer));
        QCOMPARE(answer.result() ? answer.result()->id : QString(),
                 closeWhileSaving ? QString() : QStringLiteral("c-9"));
        // Longer than the 300 ms delay, so the late answer has arrived by the time of the checks,
        // even when the dialog closed long before it.
        QTest::qWait(400);
        // The single request is the POST: no panel is shown in this test, so nothing loads the
        // list before or after it.
        QCOMPARE(frame.service.requestsTo("noda/n-20/contacts").size(), 1);
        QVERIFY(frame.toasts().isEmpty());
    }
};

ZT_TEST_MAIN(ObjectContactsPanelTest)

#include "ObjectContactsPanelTest.moc"
