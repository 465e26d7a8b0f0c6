/*
 * Drives the dialog that confirms the deletion of an object, and checks its texts, its switches
 * and the answer it gives. Each test builds a DeleteDialogFrame, which sets the language, opens
 * the dialog over a window and keeps the future of its answer. The test then works the dialog's
 * own fields, switches and buttons and reads that future. A confirmed deletion yields a
 * DeleteObjectChoice, and a dismissed dialog yields an empty optional.
 */
#include "areas/objects/widgets/settings/DeleteObjectDialog.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace deletedialog {

// A window with the dialog over it, in the given language.
struct DeleteDialogFrame
{
    // The value is the text to be typed as confirmation, while the number is passed separately and
    // may be empty. With the defaults both are "A-12".
    explicit DeleteDialogFrame(const QString& value = QStringLiteral("A-12"),
                               const QString& name = QStringLiteral("Pharmacy"),
                               const QString& number = QStringLiteral("A-12"),
                               const AppTexts& texts = AppTextsEn)
    {
        // Comes before the dialog is created, so that its labels are written in this language.
        setCurrentTexts(texts);
        window.resize(1000, 760);
        window.show();
        // Returns while the dialog is still open; the future finishes when the dialog is answered
        // or dismissed.
        answer = showDeleteObjectDialog(&window, value, name, number);
        // The call hands back only the future, so the dialog is looked up among the window's
        // children. The pointer stays null if there is none.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<DeleteObjectDialog*>(child))
                dialog = found;
        }
    }
    // Runs even when a failed check leaves the test early, so the next test starts in Russian
    // again.
    ~DeleteDialogFrame() { setCurrentTexts(AppTextsRu); }

    // Declared first and therefore destroyed last; the dialog is its child and is owned by it.
    QWidget window;
    QFuture<std::optional<DeleteObjectChoice>> answer;
    // Not owned. The tests use it only before they await the answer, since answering closes the
    // dialog.
    DeleteObjectDialog* dialog = nullptr;
};

} // namespace deletedialog

using namespace deletedialog;

class DeleteObjectDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theObjectLineIsWrittenPerLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("en") << QByteArray("en") << "Pharmacy"
                            << "Object \"Pharmacy\", number 7";
        QTest::newRow("ru") << QByteArray("ru") << "Аптека"
                            << "Объект «Аптека», номер 7";
        QTest::newRow("kk") << QByteArray("kk") << "Дәріхана"
                            << "«Дәріхана» нысаны, нөмірі 7";
        // A name made only of blanks counts as no name, and the line then says "Unnamed".
        QTest::newRow("no name") << QByteArray("en") << "  "
                                 << "Object \"Unnamed\", number 7";
    }
    void theObjectLineIsWrittenPerLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, name);
        QFETCH(QString, line);
        // Whatever is not "ru" or "kk" falls to English, which serves both the "en" row and the
        // "no name" row.
        const AppTexts& texts = language == "ru"   ? AppTextsRu
                                : language == "kk" ? AppTextsKk
                                                   : AppTextsEn;
        DeleteDialogFrame frame("7", name, "7", texts);
        QVERIFY(frame.dialog);
        QCOMPARE(frame.dialog->objectLine()->text(), line);
    }

    void opensWithTheWipeOnTheBinAndTheKeyboardInTheConfirmation()
    {
        DeleteDialogFrame frame;
        QVERIFY(frame.dialog->wipeSwitch()->isChecked());
        QVERIFY(!frame.dialog->immediateSwitch()->isChecked());
        QVERIFY(frame.dialog->reasonField()->text().isEmpty());
        // The window's own focusWidget is asked because it tells where the keyboard would go even
        // if the window is not the active one.
        QCOMPARE(frame.window.focusWidget(), frame.dialog->confirmationField());
        QVERIFY(!frame.dialog->canDelete());
        QVERIFY(!frame.dialog->deleteButton()->isPressable());
        // Visibility is asked relative to the dialog, so the result does not depend on whether the
        // window itself is on screen.
        QVERIFY(frame.dialog->resetLine()->isVisibleTo(frame.dialog));
        QCOMPARE(labelPlainText(*frame.dialog->consequenceLine()),
                 "The object goes to the bin: it can be restored until the retention period "
                 "ends.");
        // In a window 1000 pixels wide the card must reach its maximum width and go no further.
        QCOMPARE(frame.dialog->card()->width(), DeleteObjectDialog::kMaxWidth);
    }

    void theButtonWaitsForTheExactConfirmation_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("the number") << "A-12"
                                    << "A-12" << true;
        QTest::newRow("with blanks around") << "A-12"
                                            << "  A-12  " << true;
        QTest::newRow("another case") << "A-12"
                                      << "a-12" << false;
        QTest::newRow("a zero-width space") << "A-12" << QString("A-1\u200B2") << false;
        QTest::newRow("a right-to-left mark") << "A-12" << QString("\u200FA-12") << false;
        QTest::newRow("the device id of an object without a number") << "n-20"
                                                                     << "n-20" << true;
    }
    void theButtonWaitsForTheExactConfirmation()
    {
        QFETCH(QString, value);
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        // Only the "n-20" row passes an empty number, which makes it the object that is confirmed
        // by its device id.
        DeleteDialogFrame frame(value, "Pharmacy", value == "n-20" ? "" : value);
        // Inserted as a paste would, invisible characters included.
        frame.dialog->confirmationField()->insert(typed);
        QCOMPARE(frame.dialog->canDelete(), enabled);
        QCOMPARE(frame.dialog->deleteButton()->isPressable(), enabled);
        // The dialog must show the very value it expects, so that the user can copy it by eye; the
        // label is found by its object name.
        QCOMPARE(frame.dialog->findChild<QLabel*>("deleteConfirmationValue")->text(), value);
        // Pressed in the refused rows too: a disabled button must leave the future unfinished, not
        // merely look disabled.
        frame.dialog->deleteButton()->press();
        if (enabled) {
            QVERIFY(await(frame.answer));
            QVERIFY(frame.answer.result().has_value());
        } else {
            QVERIFY(!frame.answer.isFinished());
        }
    }

    // Covers the four combinations of the two switches, since the wipe and the immediate deletion
    // have to be independent of each other.
    void theSwitchesChangeTheLinesAndTheAnswer_data()
    {
        QTest::addColumn<bool>("wipe");
        QTest::addColumn<bool>("immediate");
        QTest::newRow("defaults") << true << false;
        QTest::newRow("no wipe") << false << false;
        QTest::newRow("immediate") << true << true;
        QTest::newRow("immediate, no wipe") << false << true;
    }
    void theSwitchesChangeTheLinesAndTheAnswer()
    {
        QFETCH(bool, wipe);
        QFETCH(bool, immediate);
        DeleteDialogFrame frame;
        // The dialog opens with the wipe on and the immediate deletion off, so a switch is toggled
        // only where the row differs from that. The row "immediate, no wipe" toggles both.
        if (!wipe)
            frame.dialog->wipeSwitch()->toggle();
        if (immediate)
            frame.dialog->immediateSwitch()->toggle();
        QCOMPARE(frame.dialog->resetLine()->isVisibleTo(frame.dialog), wipe);
        QCOMPARE(labelPlainText(*frame.dialog->consequenceLine()),
                 immediate ? "The data will be erased immediately. The object cannot be restored."
                           : "The object goes to the bin: it can be restored until the retention "
                             "period ends.");
        const QColor red(0xDC, 0x22, 0x22);
        // Comparing the test for red with the flag checks both directions: red when the deletion
        // is immediate, and any other colour when it is not.
        QCOMPARE(labelColour(frame.dialog->consequenceLine()) == red, immediate);
        QCOMPARE(labelColour(frame.dialog->immediateTitle()) == red, immediate);
        QCOMPARE(frame.dialog->immediateSwitch()->trackColour() == red, immediate);
        // The blanks around the reason must come back unchanged in the answer, unlike those around
        // the confirmation, which are ignored when it is matched.
        QTest::keyClicks(frame.dialog->reasonField(), " moved ");
        QTest::keyClicks(frame.dialog->confirmationField(), "A-12");
        // Return in the confirmation field has to submit just as the delete button does.
        QTest::keyClick(frame.dialog->confirmationField(), Qt::Key_Return);
        QVERIFY(await(frame.answer));
        QCOMPARE(frame.answer.result(),
                 std::optional<DeleteObjectChoice>(DeleteObjectChoice{
                     .hard = immediate, .wipeDevice = wipe, .reason = " moved "}));
    }

    void aPastedReasonBecomesOneLineOf500()
    {
        DeleteDialogFrame frame;
        // Each line break, "\r\n" included, must turn into a single space. That makes 21
        // characters before the 600 x's, 621 in all, so the text also has to be cut to fit the
        // limit of 500.
        frame.dialog->reasonField()->setText("closed\nby the client\r\n" + QString(600, u'x'));
        const QString kept = frame.dialog->reasonField()->text();
        QVERIFY(kept.startsWith("closed by the client xxx"));
        QVERIFY(!kept.contains(u'\n') && !kept.contains(u'\r'));
        QVERIFY(kept.size() <= 500);
    }

    void cancelEscapeAndAClickBesideAnswerNothing_data()
    {
        QTest::addColumn<int>("how");
        // The numbers select the branch below: 0 presses the cancel button, 1 sends Escape, and 2
        // clicks at (4, 4), near the dialog's corner and outside its card.
        QTest::newRow("cancel") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("beside") << 2;
    }
    void cancelEscapeAndAClickBesideAnswerNothing()
    {
        QFETCH(int, how);
        DeleteDialogFrame frame;
        // The right confirmation is typed first, so that deletion is possible and the empty answer
        // can come only from the way the dialog was left.
        QTest::keyClicks(frame.dialog->confirmationField(), "A-12");
        if (how == 0)
            frame.dialog->cancelButton()->press();
        else if (how == 1)
            QTest::keyClick(frame.dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(frame.dialog, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(await(frame.answer));
        // The future must finish even without a deletion, holding an empty optional, so that a
        // caller waiting on it is released.
        QCOMPARE(frame.answer.result(), std::optional<DeleteObjectChoice>());
    }
};

ZT_WIDGET_TEST_MAIN(DeleteObjectDialogTest)
#include "DeleteObjectDialogTest.moc"
