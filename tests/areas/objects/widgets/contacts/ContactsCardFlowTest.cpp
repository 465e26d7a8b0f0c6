// The Contact persons tab of the object card against the service double over its sockets: a
// person added through the add dialog, edited in place and deleted after the confirmation, each
// step read back from what the double stored.
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/contacts/ContactCard.h"
#include "areas/objects/widgets/contacts/ContactEditor.h"
#include "areas/objects/widgets/contacts/ContactListRow.h"
#include "areas/objects/widgets/contacts/ObjectContactsPanel.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace contacts_card_flow {

// The list and the adding of a person use this path; a single person is reached by appending "/"
// and the id.
const QString kPharmacyContacts = QStringLiteral("noda/n-20/contacts");

// The pharmacy's card in English, on its Contact persons tab.
struct CardOnContacts : SignedIn
{
    // The order matters: the list must be loaded before the pharmacy can be found in it, and the
    // tab must be chosen before the card is built, so that the card opens on it.
    CardOnContacts()
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(await(scope->notifier(objectsListProvider).loadObjectsList()));
        for (const MonitoredObject& item : scope->read(objectsListProvider).items) {
            if (item.id == QLatin1String("n-20"))
                object = item;
        }
        QVERIFY(object);
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        // The choice is stored as a position, so the index is looked up among the tabs visible for
        // this object type instead of being fixed.
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::contacts)
                chooseObjectCardTab(scope->notifier(uiChoicesProvider), object->id, i);
        }
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        card = new ObjectCardView(
            *scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
        // The cast doubles as a check that the card opened on the right tab: any other content
        // gives null.
        panel = dynamic_cast<ObjectContactsPanel*>(card->content());
        QVERIFY(panel);
        QVERIFY(settled());
    }
    // Puts back the process-wide texts, which the constructor switched to English.
    ~CardOnContacts() { setCurrentTexts(AppTextsRu); }

    // Rows can change before a reload has ended, so the tests call this after a change in the row
    // count and before relying on the rest.
    bool settled() const
    {
        return awaitUntil([this] { return !panel->isLoading(); });
    }
    // Adds " *" to a highlighted row, so one comparison covers the names, their order and the
    // highlight: "Асель Нурланова *" is the chosen person.
    QStringList rowNames() const
    {
        QStringList names;
        for (const ContactListRow* row : panel->rows())
            names.append(row->nameText() + (row->isHighlighted() ? " *" : ""));
        return names;
    }
    // Waits until a widget of this name and type exists and is visible, since dialogs open with
    // some delay. It gives null if there is none by the end of the wait. Only descendants of the
    // window are searched.
    template <class T> T* inWindow(const char* name)
    {
        T* found = nullptr;
        awaitUntil([&] {
            found = window.findChild<T*>(QLatin1String(name));
            return found != nullptr && found->isVisible();
        });
        return found;
    }

    // Owns the card and, through it, the panel, so the two pointers below are never deleted by
    // hand. It is destroyed before the base's scope, which the card refers to.
    QWidget window;
    std::optional<MonitoredObject> object;
    ObjectCardView* card = nullptr;
    ObjectContactsPanel* panel = nullptr;
};

} // namespace contacts_card_flow

using namespace contacts_card_flow;

class ContactsCardFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One chain on purpose: the edit and the deletion use the id that the double gave to the
    // person added first.
    void addEditAndDeleteInTheCard()
    {
        CardOnContacts frame;
        // With nothing chosen yet, the first person is selected.
        QCOMPARE(frame.rowNames(),
                 (QStringList{"Асель Нурланова *", "Данияр Ахметов", "Мадина Серікқызы"}));

        // Added through the dialog: the double stores the body and the new person is selected.
        frame.inWindow<Surface>("addContactButton")->press();
        auto* editor = frame.inWindow<ContactEditor>("contactEditor");
        QVERIFY(editor);
        // The blanks around the name must be gone from the stored body. The same number is entered
        // twice, once with blanks, to show that numbers are trimmed before duplicates are dropped.
        editor->firstNameField()->setText(" Ержан ");
        editor->lastNameField()->setText("Бекұлы");
        editor->phoneFields().first()->setText("+7 705 111 22 33");
        editor->addPhoneField(" +7 705 111 22 33 ");
        // An email of blanks only counts as none: the key is missing from the body below.
        editor->emailField()->setText("  ");
        // The toggle starts on, so one press turns it off, which gives the false in the body.
        editor->notifyToggle()->press();
        QVERIFY(!editor->notifyMarkShownOn());
        editor->saveButton()->press();
        QVERIFY(awaitUntil([&] { return frame.panel->rows().size() == 4; }));
        QVERIFY(frame.settled());
        // Index 0 is the panel's opening read of the list, so the POST is the second request to
        // this path.
        const dev::ReceivedRequest created = frame.service.requestsTo(kPharmacyContacts).at(1);
        QCOMPARE(created.method, QByteArray("POST"));
        // Compared byte for byte. The keys are in alphabetical order, as QJsonObject writes them,
        // the phone appears once, and the partition nobody chose is sent as null.
        QCOMPARE(created.body, QByteArray(R"({"firstName":"Ержан","lastName":"Бекұлы",)"
                                          R"("notifyOnIncident":false,)"
                                          R"("phones":["+7 705 111 22 33"],"partitionNum":null})"));
        QCOMPARE(frame.rowNames().last(), QString("Ержан Бекұлы *"));
        // The closed dialog may be deleted already or only hidden; both pass.
        QVERIFY(!frame.window.findChild<QWidget*>("addContactDialog") ||
                !frame.window.findChild<QWidget*>("addContactDialog")->isVisible());
        // The id comes from the double, not from the dialog, so its prefix shows that the panel
        // selected the stored person.
        const QString id = *frame.panel->selectedId();
        QVERIFY(id.startsWith("c-new-"));

        // Edited in place: the update goes to its id and the card shows what was stored.
        frame.panel->card()->editButton()->press();
        // This is the panel's own editor, not the dialog's, so the pointer has to be fetched anew.
        editor = frame.panel->editor();
        QVERIFY(editor);
        // The row loses its highlight while its person is being edited.
        QCOMPARE(frame.rowNames().last(), QString("Ержан Бекұлы"));
        editor->phoneFields().first()->setText("+7 705 999 00 00");
        editor->emailField()->setText(" erzhan@pharmacy.test ");
        editor->saveButton()->press();
        // The panel has no card while the editor is open, so a card coming back marks the end of
        // the save.
        QVERIFY(awaitUntil([&] { return frame.panel->card() != nullptr; }));
        // The last request to the person's own path; after the deletion the same lookup finds the
        // DELETE.
        const dev::ReceivedRequest updated =
            frame.service.requestsTo(kPharmacyContacts + "/" + id).last();
        QCOMPARE(updated.method, QByteArray("PUT"));
        QCOMPARE(jsonValue(updated.body)["email"].toString(), QString("erzhan@pharmacy.test"));
        QCOMPARE(frame.panel->selectedId(), id);
        // Read after the save: the number is replaced, not added to, and the email has lost its
        // blanks. The row labelled "First name" carries the full name.
        QCOMPARE(frame.panel->card()->rows(),
                 (QStringList{"First name: Ержан Бекұлы", "Phone: +7 705 999 00 00",
                              "Email: erzhan@pharmacy.test"}));

        // Deleted after the confirmation; the first person left is selected.
        frame.panel->card()->deleteButton()->press();
        auto* yes = frame.inWindow<Surface>("deletionConfirm");
        QVERIFY(yes);
        yes->press();
        // The request goes out only after the confirmation, so the row count is awaited before the
        // list is compared.
        QVERIFY(awaitUntil([&] { return frame.panel->rows().size() == 3; }));
        QVERIFY(frame.settled());
        QCOMPARE(frame.service.requestsTo(kPharmacyContacts + "/" + id).last().method,
                 QByteArray("DELETE"));
        QCOMPARE(frame.rowNames(),
                 (QStringList{"Асель Нурланова *", "Данияр Ахметов", "Мадина Серікқызы"}));
    }

    // The keyboard walks the rows; choosing one keeps the focus on it, and the highlight fades.
    void theKeyboardChoosesARow()
    {
        CardOnContacts frame;
        ContactListRow* second = frame.panel->rows().at(1);
        second->setFocus(Qt::TabFocusReason);
        QTest::keyClick(second, Qt::Key_Space);
        QCOMPARE(frame.panel->selectedId(), QString("c-8"));
        // The same widget must still be there: rebuilding the rows on a choice would destroy the
        // focused one, and the keyboard user would lose their place.
        QCOMPARE(frame.panel->rows().at(1), second);
        QVERIFY(second->hasFocus());
        QVERIFY(second->isHighlighted());
        QVERIFY(!frame.panel->rows().at(0)->isHighlighted());
        // The highlight is animated, so its fill is awaited until fully opaque, while
        // isHighlighted is already true at once.
        QVERIFY(awaitUntil([&] { return second->fill().alpha() == 255; }));
        QCOMPARE(frame.panel->card()->rows().first(), QString("First name: Данияр Ахметов"));

        // "Edit" from the keyboard puts it in the first field; "Cancel" brings it back.
        DialogActionButton* edit = frame.panel->card()->editButton();
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(frame.panel->editor());
        // The focused button goes away with the card, so the focus must be handed on or typing
        // would lead nowhere.
        QCOMPARE(QApplication::focusWidget(), frame.panel->editor()->firstNameField());
        QVERIFY(!second->isHighlighted());
        QTest::keyClick(frame.panel->editor()->cancelButton(), Qt::Key_Space);
        QVERIFY(frame.panel->card());
        // The button is asked from the panel again instead of reusing the earlier pointer, as the
        // card was replaced by the editor in between.
        QCOMPARE(QApplication::focusWidget(), frame.panel->card()->editButton());
        QVERIFY(second->isHighlighted());
    }
};

ZT_TEST_MAIN(ContactsCardFlowTest)

#include "ContactsCardFlowTest.moc"
