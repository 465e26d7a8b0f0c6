/*
 * Checks the panel of eight SMS recipient slots and its editor: reading, syncing, editing, saving
 * and deleting. The fixture queues a list reply, builds the panel and waits for the first read,
 * and then a test presses a card and works in the editor that opens over the window. Saves and
 * deletions go to the slot's own path, and the tests compare the recorded requests with the cards
 * and with whether the editor is still open. Replies have to be queued before the step that asks
 * for them. Slot indexes count from 0 in code and paths, from 1 in the texts.
 */
#include "areas/devices/widgets/settings/SmsRecipientsPanel.h"
#include "areas/devices/settings/SmsRecipientsNotifier.h"
#include "areas/devices/widgets/settings/ArmedConfigNotice.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "areas/devices/widgets/settings/SmsRecipientEditorDialog.h"
#include "areas/devices/widgets/settings/SmsRecipientPieces.h"
#include "areas/devices/widgets/settings/SmsRecipientSlotCard.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineHeight.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace sms_panel_test {

const QString kSlotsDevice = QStringLiteral("n-81");
// Serves as the base for the slot and sync paths: "/5" or "/refresh" is appended when a reply is
// queued.
const QString kSlotsList = QStringLiteral("/api/v1/noda/n-81/sms-recipients");

// Returns the last T below the given widget that is not hidden, or nullptr. Tests rely on the
// nullptr to see that an editor has closed, and may pass the panel itself to search only inside
// it.
template <class T> T* smsDialogOver(QWidget& window)
{
    T* found = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* typed = dynamic_cast<T*>(child); typed && !child->isHidden())
            found = typed;
    }
    return found;
}

// Only indexes 0 and 5 fit the eight slots; 9 and -1 must be dropped. The events are a bit set:
// 255 has all eight bits, and 3 is 1 + 2, the first two events. Slot 5 also brings a blank name
// and a phone longer than the editor lets a user type.
const char* kSparseSlots = R"({"data": [
    {"idx": 0, "name": "Duty officer", "phone": "+77015550101", "enabled": true, "events": 255},
    {"idx": 5, "name": "   ", "phone": "+7701234567890123456789012345678901234567890123",
     "enabled": false, "events": 3},
    {"idx": 9, "phone": "+1", "enabled": true, "events": 1},
    {"idx": -1, "phone": "+2", "enabled": true, "events": 1}]})";

// Service, scope and window are declared in this order so that the window, with the panel it owns,
// is destroyed first and the service last.
struct OpenSmsPanel
{
    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope = service.start();
    QWidget window;
    SmsRecipientsPanel* panel = nullptr;

    explicit OpenSmsPanel(bool armed = false, const char* list = kSparseSlots)
    {
        setCurrentTexts(AppTextsEn);
        window.resize(1280, 800);
        window.show();
        // Queued before the panel is made, as the panel reads the list on its own.
        service.server().enqueue("GET", kSlotsList, CannedReply::json(200, jsonValue(list)));
        panel = new SmsRecipientsPanel(*scope, kSlotsDevice, armed, &window);
        panel->resize(800, 760);
        // The window is already visible, and Qt does not show a child that is added later by
        // itself.
        panel->show();
        // Waits for the end of the read, whether it went well or not, so the failure test can use
        // the same fixture.
        awaitUntil([&] { return !state().loading; });
    }
    ~OpenSmsPanel() { setCurrentTexts(AppTextsRu); }

    // Reads the scope anew on each call, so that conditions polled by awaitUntil see the current
    // state.
    const SmsRecipientsState& state() const
    {
        return scope->read(smsRecipientsProvider(kSlotsDevice));
    }
    SmsRecipientEditorDialog* editor() { return smsDialogOver<SmsRecipientEditorDialog>(window); }
};

} // namespace sms_panel_test

using namespace sms_panel_test;

class SmsRecipientsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void eightSlotsFromASparseList()
    {
        OpenSmsPanel open;
        const QList<SmsRecipientSlotCard*> cards = open.panel->slotCards();
        QCOMPARE(cards.size(), 8);
        QCOMPARE(cards[0]->lines(), (QStringList{"Duty officer", "+77015550101", "Events: all"}));
        QVERIFY(!cards[0]->showsOffTag());
        // An empty slot shows its place as a number from 1, so index 1 reads Slot 2.
        QCOMPARE(cards[1]->lines(), QStringList{"Slot 2 · Add recipient"});
        // A name of spaces only counts as no name on the card.
        QCOMPARE(cards[5]->lines().first(), QString("Unnamed"));
        // The card may show the long number whole or shortened, but its beginning must be kept.
        QVERIFY(
            cards[5]->lines()[1].startsWith("+7701234567890123456789012345678901234567890123") ||
            cards[5]->lines()[1].startsWith("+77012345"));
        QCOMPARE(cards[5]->lines()[2], QString("Events: Alarm, Fire"));
        QVERIFY(cards[5]->showsOffTag());
        // Empty slots have to be pressable too, since pressing one is how a recipient is added.
        for (SmsRecipientSlotCard* card : cards)
            QVERIFY(card->isPressable());
        QVERIFY(open.panel->refreshButton()->isOffered());
    }

    // An object where the list should be counts as an empty list, not as a failed read, so the
    // cards appear and no retry is shown.
    void dataThatIsNotAListGivesEightEmptySlots()
    {
        OpenSmsPanel open(false, R"({"data": {"idx": 1}})");
        QCOMPARE(open.panel->slotCards().size(), 8);
        for (SmsRecipientSlotCard* card : open.panel->slotCards())
            QVERIFY(!card->isFilled());
    }

    // Here the list itself is fine but an index is a text, and that makes the whole read fail. The
    // retry view must then lead to the eight cards once a good reply comes.
    void aFailedFirstReadOffersRetry()
    {
        OpenSmsPanel open(false, R"([{"idx": "1"}])");
        // The search starts at the panel, so a retry view elsewhere in the window would not count.
        auto* retry = smsDialogOver<DeviceSettingsRetryView>(*open.panel);
        QVERIFY(retry);
        QCOMPARE(retry->message(), QString("Failed to load the recipient list"));
        open.service.server().enqueue("GET", kSlotsList, CannedReply::json(200, jsonValue("[]")));
        retry->retryButton()->press();
        QVERIFY(awaitUntil([&] { return open.panel->slotCards().size() == 8; }));
    }

    // Armed: no slot opens, the notice shows, the sync is still offered.
    void armedSlotsDoNotOpen()
    {
        OpenSmsPanel open(true);
        QVERIFY(open.panel->armedNotice() && open.panel->armedNotice()->isVisibleTo(open.panel));
        for (SmsRecipientSlotCard* card : open.panel->slotCards())
            QVERIFY(!card->isPressable());
        QVERIFY(open.panel->refreshButton()->isOffered());
        // Calls openSlot directly, past the card that cannot be pressed. The panel must refuse by
        // itself, and its future must still finish.
        QVERIFY(await(open.panel->openSlot(1)));
        QVERIFY(!open.editor());
    }

    // Runs on an armed device, which shows that a sync is allowed where editing is not.
    void aSyncDimsThePanel()
    {
        OpenSmsPanel open(true);
        open.service.server().enqueue(
            "POST", kSlotsList + "/refresh",
            CannedReply::json(200, jsonValue(R"([{"idx": 3, "phone": "+3"}])")).delayed(150));
        open.panel->refreshButton()->press();
        // Checked straight after the press, so the layer has to appear before the reply, which
        // takes 150 ms.
        QVERIFY(open.panel->dimLayer()->isVisible());
        QVERIFY(!open.panel->refreshButton()->isOffered());
        QVERIFY(awaitUntil([&] { return !open.state().refreshing; }));
        QVERIFY(!open.panel->dimLayer()->isVisible());
        QVERIFY(open.panel->slotCards()[3]->isFilled());
        // The sync replaces the whole list: slot 0 was filled by the first read and is missing
        // from the reply, so it must be empty now.
        QVERIFY(!open.panel->slotCards()[0]->isFilled());
    }

    void aNewSlotStartsEnabledWithEveryEvent()
    {
        OpenSmsPanel open;
        open.panel->slotCards()[1]->press();
        SmsRecipientEditorDialog* editor = open.editor();
        QVERIFY(editor);
        QCOMPARE(editor->titleLabel()->text(), QString("New recipient 2"));
        // There is nothing to delete in an empty slot, so the button is not built and its getter
        // gives nullptr.
        QVERIFY(!editor->deleteButton());
        QVERIFY(editor->enabledSwitch()->isChecked());
        QCOMPARE(editor->events(), enumValues<SmsEvent>());
        QCOMPARE(editor->eventBoxes().size(), 8);
    }

    void aFilledSlotOpensWithItsValues()
    {
        OpenSmsPanel open;
        open.panel->slotCards()[5]->press();
        SmsRecipientEditorDialog* editor = open.editor();
        QCOMPARE(editor->titleLabel()->text(), QString("Recipient 6"));
        QVERIFY(editor->deleteButton());
        // The editor keeps the stored spaces, although the card calls the same recipient Unnamed.
        QCOMPARE(editor->nameField()->text(), QString("   "));
        QVERIFY(!editor->enabledSwitch()->isChecked());
        QCOMPARE(editor->events(), (QList<SmsEvent>{SmsEvent::intrusion, SmsEvent::fire}));
        // The chips replace the whole set.
        editor->quickChoices()[2]->press();
        QVERIFY(editor->events().isEmpty());
        // Ticks one more box before the second chip, whose result must be exactly its own two
        // events. A chip that only added events would leave this one in.
        editor->eventBoxes()[4]->setChecked(true);
        editor->quickChoices()[1]->press();
        QCOMPARE(editor->events(), (QList<SmsEvent>{SmsEvent::intrusion, SmsEvent::fire}));
        editor->quickChoices()[0]->press();
        QCOMPARE(editor->events().size(), 8);
    }

    // Only digits and plus signs stay, nineteen characters at most, and the same holds for typing
    // and pasting.
    void thePhoneKeepsDigitsAndPlus_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("typed letters") << "abc+7x01" << false << "+701";
        QTest::newRow("pasted formatted") << "+7 (701) 123-45-67" << true << "+77011234567";
        // The filter has to run before the limit. The paste leaves "+7701", five characters, and
        // room for 14 fives; cutting to 19 first would spend two places on the blank and the dash
        // and keep only 12.
        QTest::newRow("pasted forty")
            << QString("+7 701-") + QString(35, u'5') << true << "+7701" + QString(14, u'5');
        QTest::newRow("typed beyond nineteen") << QString(25, u'1') << false << QString(19, u'1');
    }
    void thePhoneKeepsDigitsAndPlus()
    {
        QFETCH(QString, input);
        QFETCH(bool, pasted);
        QFETCH(QString, kept);
        OpenSmsPanel open;
        // Slot 2 is empty in the list, so the field starts without text and holds just the input.
        open.panel->slotCards()[2]->press();
        QLineEdit* phone = open.editor()->phoneField();
        if (pasted) {
            QGuiApplication::clipboard()->setText(input);
            phone->paste();
        } else {
            QTest::keyClicks(phone, input);
        }
        QCOMPARE(phone->text(), kept);
        QCOMPARE(open.editor()->nameField()->maxLength(), 64);
    }

    void aBlankPhoneSendsNothing()
    {
        OpenSmsPanel open;
        open.panel->slotCards()[2]->press();
        QTest::keyClicks(open.editor()->phoneField(), "   ");
        // Calling onSave directly gives a future to wait for. It has to finish even though nothing
        // is sent, and the editor stays open.
        QVERIFY(await(open.editor()->onSave()));
        QVERIFY(open.editor());
        QVERIFY(open.service.requestsTo("noda/n-81/sms-recipients/2").isEmpty());
    }

    // A refused save must not lose the user's input: the editor stays open with the text as typed,
    // and only a success closes it.
    void aSaveClosesOnlyWhenItWentThrough_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("closed");
        QTest::newRow("saved") << 200 << true;
        QTest::newRow("armed 409") << 409 << false;
    }
    void aSaveClosesOnlyWhenItWentThrough()
    {
        QFETCH(int, status);
        QFETCH(bool, closed);
        OpenSmsPanel open;
        open.panel->slotCards()[5]->press();
        SmsRecipientEditorDialog* editor = open.editor();
        // The outer spaces are there to show the difference between the field, which keeps them,
        // and the request, which must carry the trimmed name.
        editor->nameField()->setText("  Night guard ");
        editor->quickChoices()[2]->press();
        open.service.server().enqueue("PUT", kSlotsList + "/5",
                                      CannedReply::json(status, QJsonObject{}).delayed(100));
        // A list read that follows the save is given the same slots again.
        open.service.server().enqueue("GET", kSlotsList,
                                      CannedReply::json(200, jsonValue(kSparseSlots)));
        auto saved = editor->onSave();
        // Catches the save within the 100 ms before its reply, when the form and the other cards
        // must be locked.
        QVERIFY(awaitUntil([&] { return open.state().saving; }));
        QVERIFY(!editor->form()->isEnabled());
        QVERIFY(editor->saveBar()->isSaving());
        QVERIFY(!open.panel->slotCards()[0]->isPressable());
        QVERIFY(await(saved));
        QCOMPARE(open.editor() == nullptr, closed);
        const auto puts = open.service.requestsTo("noda/n-81/sms-recipients/5");
        QCOMPARE(puts.size(), 1);
        // The phone was not touched, so it goes out in full although it is longer than the typing
        // limit. The third chip cleared the events, hence 0.
        QCOMPARE(
            puts.first().json(),
            QJsonValue(QJsonObject{{"name", "Night guard"},
                                   {"phone", "+7701234567890123456789012345678901234567890123"},
                                   {"enabled", false},
                                   {"events", 0}}));
        if (!closed)
            QCOMPARE(open.editor()->nameField()->text(), QString("  Night guard "));
    }

    // Goes through the question twice, first declining and then confirming. Declining must leave
    // the editor open and the service without a request.
    void aDeletionAsksFirst()
    {
        OpenSmsPanel open;
        open.panel->slotCards()[0]->press();
        auto cancelled = open.editor()->onDelete();
        auto* question = smsDialogOver<ConfirmActionDialog>(open.window);
        QVERIFY(question);
        QCOMPARE(question->titleLabel()->text(), QString("Delete recipient?"));
        QCOMPARE(labelPlainText(*question->messageLabel()),
                 QString("Slot 1 will be cleared on the device and on the server."));
        // The first button declines and the last one confirms.
        question->actionButtons().first()->press();
        QVERIFY(await(cancelled));
        QVERIFY(open.editor());
        QVERIFY(open.service.requestsTo("noda/n-81/sms-recipients/0").isEmpty());

        open.service.server().enqueue("DELETE", kSlotsList + "/0",
                                      CannedReply::json(200, QJsonObject{}));
        // The empty list answers the read after the deletion, and the cleared card at the end
        // depends on it.
        open.service.server().enqueue("GET", kSlotsList, CannedReply::json(200, jsonValue("[]")));
        auto deleted = open.editor()->onDelete();
        smsDialogOver<ConfirmActionDialog>(open.window)->actionButtons().last()->press();
        QVERIFY(await(deleted));
        // A confirmed deletion closes the editor along with the question.
        QVERIFY(!open.editor());
        QCOMPARE(open.service.requestsTo("noda/n-81/sms-recipients/0").size(), 1);
        QVERIFY(!open.panel->slotCards()[0]->isFilled());
    }
};

ZT_WIDGET_TEST_MAIN(SmsRecipientsPanelTest)
#include "SmsRecipientsPanelTest.moc"
