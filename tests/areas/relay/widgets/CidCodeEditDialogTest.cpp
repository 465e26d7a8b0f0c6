/*
 * Drives the Contact ID code dialog through a real, active window, with typing, clicks and Tab,
 * and checks what the user sees and what the dialog hands back. A fixture window holds a focused
 * line edit, opens the dialog from it and collects the callback's answers in a list. Tests act on
 * the dialog's widgets, then compare that list: one filled result after a save, one empty optional
 * after leaving, nothing while the dialog still waits. Focus has to be in place before the dialog
 * opens, because one test checks that it returns there.
 */
#include "areas/relay/widgets/CidCodeEditDialog.h"
#include "areas/relay/widgets/RestoreChoice.h"
#include "areas/relay/widgets/RowText.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;

namespace cid_code_edit_dialog_test {

// A window with the dialog over it and what the dialog answered.
struct CodeEditWindow
{
    // The callback captures this, so the fixture has to stay alive and in place for as long as the
    // dialog can answer.
    explicit CodeEditWindow(const CidCodeEditInput& input, QSize size = {1280, 800})
    {
        window.resize(size);
        window.show();
        // The keyboard reaches only the active window.
        QApplication::setActiveWindow(&window);
        // A failed activation only warns, so on such a display the later hasFocus checks are the
        // ones likely to fail.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the test window did not become active");
        // The opener takes the focus before the dialog opens, which gives the dialog a known place
        // to return the keyboard to.
        opener = new QLineEdit(&window);
        opener->show();
        opener->setFocus();
        dialog =
            CidCodeEditDialog::open(opener, input, [this](auto result) { answers.append(result); });
    }

    QColor hintColour() const { return dialog->hintLabel()->palette().color(QPalette::WindowText); }

    QWidget window;
    QLineEdit* opener;
    CidCodeEditDialog* dialog;
    // A list rather than a single value, so that answering twice fails a comparison and "not
    // answered" differs from "answered with nothing" (std::nullopt).
    QList<std::optional<CidCodeEditResult>> answers;
};

// The rule's values are the code, whether it is a restore, and whether it is forwarded: here E132,
// forwarded.
const CidCodeEditInput kListedIntrusion{.eventKey = "ALARM_INTRUSION",
                                        .initialRule = CidCodeRule{132, false, true}};

} // namespace cid_code_edit_dialog_test

using namespace cid_code_edit_dialog_test;

class CidCodeEditDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row too. Catalogue labels such as those for 121 and 132 are expected
    // in Russian even under the English texts.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    // Typed into the Contact ID field of a listed code: the hint line and "Save" follow every
    // change, and a code the receiver lacks warns in amber without blocking.
    void theHintAndSaveFollowTheTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("amber");
        QTest::addColumn<bool>("saveable");
        QTest::newRow("known") << "121" << false << "Снятие с охраны под принуждением" << false
                               << true;
        // Same digits as the row above: the catalogue lookup depends on the qualifier as well, so
        // E121 is known and R121 is not.
        QTest::newRow("not known as a restore")
            << "121" << true
            << "Code R121 is missing from the receiver catalogue — it will not be parsed" << true
            << true;
        // Blanks are dropped and the number is padded to three digits: "  7 " becomes E007. It is
        // unknown but still saveable.
        QTest::newRow("blanks around") << "  7 " << false
                                       << "Code E007 is missing from the receiver catalogue — it "
                                          "will not be parsed"
                                       << true << true;
        // Shows the same kind of warning as an unknown code, yet blocks saving, so the hint's
        // colour alone does not tell whether "Save" works.
        QTest::newRow("four digits") << "1000" << false
                                     << "Code E1000 is missing from the receiver catalogue — it "
                                        "will not be parsed"
                                     << true << false;
        // The leading 12 is not salvaged: one letter makes the whole text no code.
        QTest::newRow("letters") << "12a" << false << "Enter a code from the receiver catalogue"
                                 << true << false;
        QTest::newRow("nothing") << "" << false << "Enter a code from the receiver catalogue"
                                 << true << false;
    }

    void theHintAndSaveFollowTheTyping()
    {
        QFETCH(QString, typed);
        QFETCH(bool, restore);
        QFETCH(QString, hint);
        QFETCH(bool, amber);
        QFETCH(bool, saveable);
        CodeEditWindow w(kListedIntrusion);
        QVERIFY(!w.dialog->eventCodeField());
        QVERIFY(w.dialog->cidField()->hasFocus());
        // The field opens holding 132; selecting it lets the typed text replace those digits
        // instead of joining them.
        w.dialog->cidField()->selectAll();
        QTest::keyClicks(w.dialog->cidField(), typed);
        // keyClicks sends nothing for an empty string, so Backspace has to delete the selected
        // 132.
        if (typed.isEmpty())
            QTest::keyClick(w.dialog->cidField(), Qt::Key_Backspace);
        // The qualifier changes after the typing, so the hint must also follow this choice and not
        // just the field.
        if (restore)
            QTest::mouseClick(w.dialog->restoreChoice()->restorePart(), Qt::LeftButton);
        QCOMPARE(w.dialog->hintLabel()->text(), hint);
        QCOMPARE(w.hintColour(), colourAt(amber ? palette::warningAmber : palette::secondaryText));
        QCOMPARE(w.dialog->saveButton()->isPressable(), saveable);
        // Enter in the field saves exactly when "Save" could.
        QTest::keyClick(w.dialog->cidField(), Qt::Key_Return);
        // A refused Enter adds no entry at all, not even std::nullopt, which would mean the dialog
        // had been left.
        QCOMPARE(w.answers.size(), saveable ? 1 : 0);
    }

    // Opened for E132: the field, the choice and the switch as the rule has them; every other
    // way out than "Save" answers nothing, and the keyboard goes back where it was.
    void opensWithTheRuleAndLeavesWithNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("a click beside the card") << 2;
    }

    void opensWithTheRuleAndLeavesWithNothing()
    {
        QFETCH(int, way);
        CodeEditWindow w(kListedIntrusion);
        QCOMPARE(w.dialog->titleText()->text(), QStringLiteral("Тревога: проникновение"));
        QCOMPARE(w.dialog->cidField()->text(), QStringLiteral("132"));
        QVERIFY(!w.dialog->restoreChoice()->isRestore());
        QVERIFY(w.dialog->forwardSwitch()->isChecked());
        QCOMPARE(w.dialog->hintLabel()->text(), QStringLiteral("Тревога охранной зоны"));
        if (way == 0)
            QTest::mouseClick(w.dialog->cancelButton(), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(w.dialog->cidField(), Qt::Key_Escape);
        else
            QTest::mouseClick(w.dialog, Qt::LeftButton, {}, QPoint(4, 4));
        // Exactly one empty answer: a second callback on the way out would fail here.
        QCOMPARE(w.answers, (QList<std::optional<CidCodeEditResult>>{std::nullopt}));
        QVERIFY(w.opener->hasFocus());
    }

    // The keyboard alone: the qualifier by arrows, the switch by Space, "Save" by Enter.
    void savesFromTheKeyboard()
    {
        // Without an initial rule the code field starts empty and the forward switch starts on, so
        // one Space below turns it off.
        CodeEditWindow w(CidCodeEditInput{.eventCodeFieldShown = true});
        // The leading blank and small letters are deliberate: the saved key is expected as
        // GATE_OPEN.
        QTest::keyClicks(w.dialog->eventCodeField(), QStringLiteral(" gate_open"));
        QTest::keyClick(w.dialog->eventCodeField(), Qt::Key_Tab);
        // keyClick delivers to the widget it is given, so these focus checks are what prove the
        // Tab order.
        QVERIFY(w.dialog->cidField()->hasFocus());
        QTest::keyClicks(w.dialog->cidField(), QStringLiteral("134"));
        QTest::keyClick(w.dialog->cidField(), Qt::Key_Tab);
        QVERIFY(w.dialog->restoreChoice()->eventPart()->hasFocus());
        QTest::keyClick(w.dialog->restoreChoice()->eventPart(), Qt::Key_Right);
        QVERIFY(w.dialog->restoreChoice()->isRestore());
        QVERIFY(w.dialog->restoreChoice()->restorePart()->hasFocus());
        QTest::keyClick(w.dialog->restoreChoice()->restorePart(), Qt::Key_Tab);
        QVERIFY(w.dialog->forwardSwitch()->hasFocus());
        QTest::keyClick(w.dialog->forwardSwitch(), Qt::Key_Space);
        QVERIFY(!w.dialog->forwardSwitch()->isChecked());
        QTest::keyClick(w.dialog->forwardSwitch(), Qt::Key_Tab);
        QTest::keyClick(w.dialog->cancelButton(), Qt::Key_Tab);
        QVERIFY(w.dialog->saveButton()->hasFocus());
        QTest::keyClick(w.dialog->saveButton(), Qt::Key_Return);
        QCOMPARE(w.answers, (QList<std::optional<CidCodeEditResult>>{
                                CidCodeEditResult{"GATE_OPEN", CidCodeRule{134, true, false}}}));
    }

    // A custom code without an event code cannot be saved, blanks or not.
    void aCustomCodeNeedsAnEventCode()
    {
        CodeEditWindow w(CidCodeEditInput{.eventCodeFieldShown = true});
        QCOMPARE(w.dialog->titleText()->text(), QStringLiteral("Custom event code"));
        QTest::keyClicks(w.dialog->eventCodeField(), QStringLiteral("   "));
        // 134 is a valid code by itself, which leaves the blank event code as the only reason to
        // refuse.
        QTest::keyClicks(w.dialog->cidField(), QStringLiteral("134"));
        QVERIFY(!w.dialog->saveButton()->isPressable());
        QTest::keyClick(w.dialog->cidField(), Qt::Key_Return);
        QVERIFY(w.answers.isEmpty());
        // Ten thousand characters are not taken in whole.
        w.dialog->eventCodeField()->setText(QString(10000, u'A'));
        QCOMPARE(w.dialog->form().eventCodeText.size(), CidCodeEditDialog::kMaxEventCodeLength);
    }

    // In a window too low for it the card keeps the buttons and scrolls its body.
    void aLowWindowScrollsTheBody()
    {
        CodeEditWindow w(CidCodeEditInput{.eventCodeFieldShown = true}, QSize(956, 360));
        // The card may take at most 328 of the 360 pixels, 16 being kept free above and below.
        QVERIFY(w.dialog->card()->height() <= 360 - 2 * 16);
        QVERIFY(w.dialog->scrollArea()->verticalScrollBar()->maximum() > 0);
        // geometry() is relative to the button's parent, so the check below relies on the card
        // being that parent.
        const QRect save = w.dialog->saveButton()->geometry();
        QVERIFY(w.dialog->card()->rect().contains(save));
    }
};

ZT_WIDGET_TEST_MAIN(CidCodeEditDialogTest)
#include "CidCodeEditDialogTest.moc"
