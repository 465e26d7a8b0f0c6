/*
 * Tests the object form alone, without a session or a service: a scripted save callback, scripted
 * pickers and a fake clock are handed to it. Input goes in through the form's own fields, lists,
 * tabs and buttons. What comes out is the body given to the callback, whether saving is possible,
 * and the future that finishes when the form closes. A save stays pending until the test answers
 * it, which lets the state in between be examined. The last test draws the sections in each
 * language.
 */
#include "areas/objects/widgets/info/ObjectInfoDialog.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/widgets/info/ContactChannelList.h"
#include "areas/objects/widgets/info/ContractDateRow.h"
#include "areas/objects/widgets/info/ObjectInfoSectionTab.h"
#include "areas/objects/widgets/info/ObjectInfoTextField.h"
#include "areas/objects/widgets/info/ObjectInfoValueRow.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/ScriptedPickers.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPromise>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace objectinfodialog {

// The pharmacy as the double lists it, with a long phone list and both dates.
const char* const kPharmacy =
    R"({"id":"n-20","deviceId":"n-20","nodaNumber":"2002","title":"Pharmacy",
        "address":"Dostyk 5","postalCode":"050010","city":"Алматы","region":"Алматинская",
        "country":"Казахстан","phoneNumbers":["+7 701 111 22 33","+7 727 250 00 01",
        "+7 702 333 44 55","+7 705 000 11 22","+7 707 765 43 21","+7 708 123 45 67",
        "+7 747 555 66 77","+7 771 888 99 00"],"emails":["pharmacy@example.kz"],
        "alarmCancelWord":"ромашка","workSchedule":"Пн–Пт 08:00–22:00\nСб–Вс 10:00–20:00",
        "contractNumber":"C-2002","contractSignDate":"2024-03-15",
        "contractValidUntil":"2027-03-14T18:30:00","contractCounterparty":"ТОО «Дәрі»",
        "contractNote":"Ключи у старшего фармацевта"})";

// A window with the form over it; each save waits for the test to answer it.
struct FormFrame
{
    // The default object has an id and a deviceId that differ, n-1 and dev-1, so a test can tell
    // which of them the save is addressed to.
    explicit FormFrame(const char* raw = R"({"id":"n-1","deviceId":"dev-1","title":"Shop"})",
                       QSize size = {1366, 768})
    {
        // Comes before the form is made, since the form reads its texts at that moment.
        setCurrentTexts(AppTextsEn);
        paintAsPage(window);
        window.resize(size);
        window.show();
        dialog = new ObjectInfoDialog(
            &window, parseNodaDeviceRow(jsonObject(raw)),
            [this](const QString& techId, const QJsonObject& body) {
                // The call is recorded and its future left open. A further save would replace the
                // promise, so answerSave speaks for the latest one.
                sent.append({techId, body});
                pending = std::make_shared<QPromise<bool>>();
                pending->start();
                return pending->future();
            },
            pickers, time);
        answer = dialog->answer();
        dialog->present();
    }
    ~FormFrame() { setCurrentTexts(AppTextsRu); }

    // Needs a save made before it, as the promise is created by the save callback. The events are
    // run twice so that the form's reaction, and what that reaction posts in turn, is done before
    // the test looks.
    void answerSave(bool saved)
    {
        pending->addResult(saved);
        pending->finish();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QStringList toasts()
    {
        QStringList texts;
        for (const ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }
    // The save button is pressable when the values differ from those the form opened with and no
    // save is running.
    bool canSave() const { return dialog->saveButton()->isPressable(); }

    QWidget window;
    ScriptedPickers pickers;
    FakeTime time;
    // Becomes null when the form is deleted, which is what QVERIFY(f.dialog) relies on after a
    // click or a key that might have closed it.
    QPointer<ObjectInfoDialog> dialog;
    QFuture<bool> answer;
    QList<QPair<QString, QJsonObject>> sent;
    std::shared_ptr<QPromise<bool>> pending;
};

// The text field wraps its editor; setting text on the line edit itself goes through the same
// change signals as typing.
QLineEdit* lineOf(ObjectInfoTextField* field)
{
    return qobject_cast<QLineEdit*>(field->input());
}

} // namespace objectinfodialog

using namespace objectinfodialog;

// Each test makes its own FormFrame, so no form, sent body or pending save is carried from one
// test to the next.
class ObjectInfoDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensUnchangedOnTheObjectSection()
    {
        FormFrame f;
        QCOMPARE(f.dialog->section(), ObjectInfoFormSection::object);
        QCOMPARE(f.dialog->paneTitle()->text(), "Object");
        QStringList labels;
        for (const ObjectInfoSectionTab* tab : f.dialog->tabs())
            labels << tab->label();
        QCOMPARE(labels, (QStringList{"Object", "Address", "Contacts", "Security",
                                      "Working schedule", "Contract"}));
        QVERIFY(f.dialog->tabs().first()->isSelected());
        // The default object has no nodaNumber, so the row shows a dash instead of an empty space.
        QCOMPARE(f.dialog->numberRow()->shownValue(), "—");
        QVERIFY(!f.canSave());
        f.dialog->tabs().at(5)->press();
        QCOMPARE(f.dialog->paneTitle()->text(), "Contract");
        // Closing without a save finishes the answer with false, the same value a form left after
        // a refused save gives.
        f.dialog->closeButton()->press();
        QVERIFY(await(f.answer));
        QCOMPARE(f.answer.result(), false);
        QVERIFY(f.sent.isEmpty());
    }

    // The change is judged by comparing values with the opening ones, not by remembering that
    // something was edited: "Shop" to "Shop 2" and back to "Shop" leaves nothing to save.
    void typingTheOldTextBackIsNoChange()
    {
        FormFrame f;
        QLineEdit* name = lineOf(f.dialog->nameField());
        name->setText("Shop 2");
        QVERIFY(f.canSave());
        name->setText("Shop");
        QVERIFY(!f.canSave());
    }

    // Entries as the operator adds and deletes them; the joined list tells the change.
    void entriesAndTheChange_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<bool>("canSave");
        // A single empty entry joins to the same empty text as no entries at all, so it is no
        // change. Two empty entries leave a separator between them, so the joined text differs and
        // saving is offered, until one of them is deleted.
        QTest::newRow("one empty entry") << 1 << 0 << false;
        QTest::newRow("two empty entries") << 2 << 0 << true;
        QTest::newRow("the only empty entry deleted") << 1 << 1 << false;
        QTest::newRow("one of two deleted") << 2 << 1 << false;
    }
    void entriesAndTheChange()
    {
        QFETCH(int, added);
        QFETCH(int, deleted);
        QFETCH(bool, canSave);
        FormFrame f;
        ContactChannelList* phones = f.dialog->phoneList();
        for (int i = 0; i < added; ++i)
            phones->addButton()->press();
        // No row deletes more entries than it adds, so entry 0 exists on each pass.
        for (int i = 0; i < deleted; ++i)
            phones->removeEntry(0);
        QCOMPARE(phones->entries().size(), added - deleted);
        QCOMPARE(f.canSave(), canSave);
    }

    // The single number comes from the first entry as it stands, while the list is trimmed and
    // loses its blanks. Entries "" and " 123 " give an empty phoneNumber and a phoneNumbers list
    // of just "123".
    void aBlankFirstPhoneIsSentBlank()
    {
        FormFrame f;
        ContactChannelList* phones = f.dialog->phoneList();
        phones->addEntry();
        phones->addEntry();
        phones->entryFields().at(1)->setText(" 123 ");
        f.dialog->save();
        QCOMPARE(f.sent.size(), 1);
        // The save goes to the deviceId, dev-1, and not to the id, n-1.
        QCOMPARE(f.sent.first().first, "dev-1");
        QCOMPARE(f.sent.first().second.value("phoneNumber").toString(), "");
        QCOMPARE(f.sent.first().second.value("phoneNumbers").toArray(), QJsonArray{"123"});
    }

    void aTakenSaveClosesWithTrue()
    {
        FormFrame f;
        lineOf(f.dialog->nameField())->setText("Shop 2");
        f.dialog->saveButton()->press();
        QCOMPARE(f.sent.size(), 1);
        QCOMPARE(f.sent.first().second.value("title").toString(), "Shop 2");
        // The callback has returned an open future, so from here to answerSave the form is in the
        // middle of a save.
        QVERIFY(f.dialog->isSaving());
        QCOMPARE(f.dialog->saveLabel(), "Saving…");
        QVERIFY(!f.canSave());
        QVERIFY(!f.dialog->closeButton()->isEnabled());
        // A second press while one runs sends nothing.
        f.dialog->saveButton()->press();
        QCOMPARE(f.sent.size(), 1);
        // Neither a click beside the form nor Escape closes it while the save runs.
        QTest::mouseClick(f.dialog, Qt::LeftButton, {}, QPoint(3, 3));
        // Escape goes to the form itself. Were it to close now, the request's outcome would have
        // no form left to keep open on a refusal.
        QTest::keyClick(f.dialog, Qt::Key_Escape);
        QVERIFY(f.dialog);
        QVERIFY(!f.answer.isFinished());
        f.answerSave(true);
        QVERIFY(await(f.answer));
        QCOMPARE(f.answer.result(), true);
    }

    // After a refusal the form returns to its state before the press: the same values, a live
    // close button, and a change that can still be saved, so the operator can try again.
    void aRefusedSaveKeepsTheFormAndItsValues()
    {
        FormFrame f;
        lineOf(f.dialog->nameField())->setText("Shop 2");
        // Adds an entry with its text already in it, so that a list is seen to survive the refusal
        // as well as a plain field.
        f.dialog->phoneList()->addEntry("+7 700");
        f.dialog->save();
        f.answerSave(false);
        QVERIFY(f.dialog);
        QVERIFY(!f.answer.isFinished());
        QVERIFY(!f.dialog->isSaving());
        QCOMPARE(f.dialog->saveLabel(), "Save");
        QVERIFY(f.canSave());
        QVERIFY(f.dialog->closeButton()->isEnabled());
        QCOMPARE(f.dialog->values().name, "Shop 2");
        QCOMPARE(f.dialog->values().phones, QStringList{"+7 700"});
        QCOMPARE(f.toasts(), QStringList{"Could not save the object"});
        // Once the save is over, a click beside the form closes it without a result.
        QTest::mouseClick(f.dialog, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(await(f.answer));
        // The earlier refusal does not count as an answer; the future is finished here, by the
        // close.
        QCOMPARE(f.answer.result(), false);
    }

    void pickingAContractDate_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QDate>("opened");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("canSave");
        // With no date set, the picker needs a day to open at, and takes 1 January 2026.
        QTest::newRow("none opens at the first day of 2026")
            << R"({"deviceId":"d"})" << QDate(2024, 5, 1) << QDate(2026, 1, 1) << "01.05.2024"
            << true;
        QTest::newRow("a set date opens at itself")
            << R"({"deviceId":"d","contractSignDate":"2024-03-15"})" << QDate(2025, 1, 2)
            << QDate(2024, 3, 15) << "02.01.2025" << true;
        // The stored value carries 10:30 and a picked day carries no time, so the two differ
        // although the shown day, 15.03.2024, is the same.
        QTest::newRow("the same day over a time of day is still a change")
            << R"({"deviceId":"d","contractSignDate":"2024-03-15T10:30:00"})" << QDate(2024, 3, 15)
            << QDate(2024, 3, 15) << "15.03.2024" << true;
        // 31 February does not exist, so the text is read as no date. The row is empty, and since
        // the picker is cancelled here the form stays unchanged.
        QTest::newRow("an unreadable date opens as none")
            << R"({"deviceId":"d","contractSignDate":"2024-02-31"})" << QDate() << QDate(2026, 1, 1)
            << "" << false;
        // An invalid QDate in the picked column stands for a cancelled picker; the row keeps its
        // 15.03.2024.
        QTest::newRow("cancelled changes nothing")
            << R"({"deviceId":"d","contractSignDate":"2024-03-15"})" << QDate()
            << QDate(2024, 3, 15) << "15.03.2024" << false;
    }
    void pickingAContractDate()
    {
        QFETCH(QString, raw);
        QFETCH(QDate, picked);
        QFETCH(QDate, opened);
        QFETCH(QString, shown);
        QFETCH(bool, canSave);
        // Kept in a variable because the frame receives a bare pointer into these bytes, which
        // have to live until its constructor has parsed them.
        const QByteArray rawBytes = raw.toUtf8();
        FormFrame f(rawBytes.constData());
        // Without this the scripted picker has no date to give and acts as cancelled.
        if (picked.isValid())
            f.pickers.nextDate = picked;
        f.dialog->dateRow(ContractDate::signDate)->pickArea()->press();
        // Lets the picker's answer reach the row before the row is read.
        QCoreApplication::processEvents();
        QCOMPARE(f.pickers.openedDates, QList<QDate>{opened});
        // The picker's range is the same for each row of the table, whatever date it opens at.
        QCOMPARE(f.pickers.first, QDate(2000, 1, 1));
        QCOMPARE(f.pickers.last, QDate(2100, 1, 1));
        QCOMPARE(f.dialog->dateRow(ContractDate::signDate)->shownDate(), shown);
        QCOMPARE(f.canSave(), canSave);
    }

    // The two contract dates are reset separately. Resetting one that is already empty is no
    // change, and the other date keeps its value.
    void resetClearsADateAndNothingElse()
    {
        FormFrame f(R"({"deviceId":"d","contractValidUntil":"2027-03-14"})");
        ContractDateRow* signRow = f.dialog->dateRow(ContractDate::signDate);
        ContractDateRow* validRow = f.dialog->dateRow(ContractDate::validUntil);
        signRow->resetButton()->press();
        QVERIFY(!f.canSave());
        QCOMPARE(validRow->shownDate(), "14.03.2027");
        validRow->resetButton()->press();
        QCOMPARE(validRow->shownDate(), "");
        QVERIFY(f.canSave());
        f.dialog->save();
        // A cleared date reads as empty text in the body.
        QCOMPARE(f.sent.first().second.value("contractValidUntil").toString(), "");
    }

    // Long input must pass through whole: 200 phones and a note of 20000 characters come out in
    // the body with the same sizes.
    void theFormTakesLongLists()
    {
        QJsonArray phones;
        for (int i = 0; i < 200; ++i)
            phones.append(QStringLiteral("+7 700 %1").arg(i));
        const QByteArray raw = QJsonDocument(QJsonObject{{"deviceId", "d"},
                                                         {"phoneNumbers", phones},
                                                         {"contractNote", QString(20000, u'ж')}})
                                   .toJson();
        FormFrame f(raw.constData());
        QCOMPARE(f.dialog->phoneList()->entries().size(), 200);
        // Index 199 is the last of the 200 entries; editing it shows that the end of the list is
        // live and that its text is trimmed like the others.
        f.dialog->phoneList()->entryFields().at(199)->setText(" +7 700 999 ");
        f.dialog->save();
        const QJsonObject body = f.sent.first().second;
        QCOMPARE(body.value("phoneNumbers").toArray().size(), 200);
        QCOMPARE(body.value("phoneNumbers").toArray().at(199).toString(), "+7 700 999");
        QCOMPARE(body.value("contractNote").toString().size(), 20000);
    }

    void theSizeFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("card");
        // Each side is nine tenths of the window's, held between 720 and 1120 in width and between
        // 520 and 880 in height. For 1366 by 768 the width 1229 is cut to 1120, and 691.2 gives
        // 691.
        QTest::newRow("a laptop") << QSize(1366, 768) << QSize(1120, 691);
        // Nine tenths would be 630 by 450, so both lower bounds apply and the card comes out
        // larger than the window itself.
        QTest::newRow("small") << QSize(700, 500) << QSize(720, 520);
        // 2304 by 1296 is over both upper bounds.
        QTest::newRow("large") << QSize(2560, 1440) << QSize(1120, 880);
        QTest::newRow("in between") << QSize(1000, 700) << QSize(900, 630);
    }
    void theSizeFollowsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, card);
        QCOMPARE(ObjectInfoDialog::sizeFor(window), card);
        FormFrame f(R"({"deviceId":"d"})", window);
        // The form really laid out must agree with the static calculation, even where the card
        // does not fit in the window.
        QCOMPARE(f.dialog->card()->size(), card);
    }

    void shots_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        // The locale travels through the table as an int and is cast back in the test; the short
        // code ends the name of the shot.
        for (const auto& [code, locale] :
             {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}})
            QTest::addRow("%s", code) << int(locale) << QString::fromLatin1(code);
    }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        FormFrame f(kPharmacy);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // The texts are read as the form is made: make it again in the language.
        delete f.dialog;
        // The pointer went null with the delete and now follows the new form, while f.answer still
        // belongs to the old one. This test presses no save, so the callback is there to complete
        // the arguments.
        f.dialog = new ObjectInfoDialog(
            &f.window, parseNodaDeviceRow(jsonObject(kPharmacy)),
            [](const QString&, const QJsonObject&) { return QtFuture::makeReadyFuture(false); },
            f.pickers, f.time);
        f.dialog->present();
        for (const ObjectInfoFormSection section : enumValues<ObjectInfoFormSection>()) {
            f.dialog->selectSection(section);
            // The newly chosen section has to be laid out before the card is measured and drawn.
            QCoreApplication::processEvents();
            QVERIFY(fitsIn(*f.dialog->card(), f.window));
            QVERIFY(saveShot(f.window,
                             QStringLiteral("object-info-%1-%2").arg(enumName(section), lang)));
        }
    }
};

ZT_WIDGET_TEST_MAIN(ObjectInfoDialogTest)

#include "ObjectInfoDialogTest.moc"
