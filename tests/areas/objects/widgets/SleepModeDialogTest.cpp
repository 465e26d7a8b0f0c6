/*
 * Drives the sleep mode dialog through its presets, minutes field and buttons, and compares the
 * duration it holds with the answer its future delivers. Each case builds a frame that opens the
 * dialog over its own window, then acts on it as a user would. A refused input leaves the future
 * unfinished, while Escape or the close button finishes it with an empty optional, so the cases
 * tell a refusal from a dismissal.
 */
#include "areas/objects/widgets/SleepModeDialog.h"
#include "areas/objects/widgets/SleepDurationOption.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

// Lets the data tables carry an optional through QVariant. The macro has to stand at global scope,
// ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// A window with the dialog over it, in English.
struct DialogFrame
{
    DialogFrame()
    {
        // Set before the dialog is built, because the label check compares with English strings.
        setCurrentTexts(AppTextsEn);
        window.resize(900, 700);
        window.show();
        answer = SleepModeDialog::ask(&window);
        // Asking gives back only a future, so the dialog itself is looked up among the window's
        // descendants. If none is found the pointer stays null.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<SleepModeDialog*>(child))
                dialog = found;
        }
    }
    ~DialogFrame() { setCurrentTexts(AppTextsRu); }

    QWidget window;
    QFuture<std::optional<int>> answer;
    // Not owned: the dialog is a descendant of the window and is deleted with it.
    SleepModeDialog* dialog = nullptr;
};

QStringList labelsOf(const SleepModeDialog& dialog)
{
    QStringList labels;
    for (SleepDurationOption* option : dialog.presets())
        labels << option->label();
    return labels;
}

} // namespace

class SleepModeDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Typed keys, as an operator would: a preset number chooses a preset first.
    void whatConfirmAnswers_data()
    {
        // An index into the presets, where -1 presses none; index 2 is the 15 minute one.
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<int>>("answer");
        const std::optional<int> none;
        QTest::newRow("a preset") << 2 << "" << std::optional(15);
        QTest::newRow("typed over a preset") << 2 << "20" << std::optional(20);
        // The upper bound is inclusive: 300 is answered, 301 gives no duration.
        QTest::newRow("the longest") << -1 << "300" << std::optional(300);
        QTest::newRow("zero") << -1 << "0" << none;
        QTest::newRow("past the longest") << -1 << "301" << none;
        QTest::newRow("letters") << -1 << "abc" << none;
        QTest::newRow("nothing") << -1 << "" << none;
    }
    void whatConfirmAnswers()
    {
        QFETCH(int, preset);
        QFETCH(QString, typed);
        QFETCH(std::optional<int>, answer);
        DialogFrame f;
        QVERIFY(f.dialog);
        QCOMPARE(labelsOf(*f.dialog), (QStringList{"for 1 minute", "for 5 minutes",
                                                   "for 15 minutes", "for 30 minutes"}));
        if (preset >= 0)
            f.dialog->presets().at(preset)->press();
        QTest::keyClicks(f.dialog->minutesField(), typed);
        QCOMPARE(f.dialog->duration(), answer);
        QCOMPARE(f.dialog->confirmButton()->isPressable(), answer.has_value());
        // A preset shows chosen only while the field is empty.
        if (preset >= 0)
            QCOMPARE(f.dialog->presets().at(preset)->isSelected(), typed.isEmpty());
        // Pressed in the refused rows too, where it must leave the future unfinished.
        f.dialog->confirmButton()->press();
        QCOMPARE(f.answer.isFinished(), answer.has_value());
        // Reading the result of an unfinished future would block, so refused rows stop here.
        if (answer)
            QCOMPARE(f.answer.result(), answer);
    }

    void typingClearsThePresetForGood()
    {
        DialogFrame f;
        f.dialog->presets().at(2)->press();
        QTest::keyClicks(f.dialog->minutesField(), "20");
        f.dialog->minutesField()->clear();
        // Emptying the field does not bring back the 15 minutes pressed earlier.
        QCOMPARE(f.dialog->duration(), std::optional<int>());
        QVERIFY(!f.dialog->presets().at(2)->isSelected());
    }

    void aPastedTextIsRefused()
    {
        DialogFrame f;
        // The text goes in as one piece, not key by key.
        f.dialog->minutesField()->insert(QStringLiteral("five minutes, please"));
        QCOMPARE(f.dialog->duration(), std::optional<int>());
        QTest::keyClick(f.dialog->minutesField(), Qt::Key_Return);
        QVERIFY(!f.answer.isFinished());
    }

    void enterConfirmsAndEscapeAnswersNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<std::optional<int>>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << std::optional(45);
        // The typed 45 is a valid duration, yet Escape drops it.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << std::optional<int>();
    }
    void enterConfirmsAndEscapeAnswersNothing()
    {
        QFETCH(int, key);
        QFETCH(std::optional<int>, answer);
        DialogFrame f;
        QTest::keyClicks(f.dialog->minutesField(), "45");
        QTest::keyClick(f.dialog->minutesField(), Qt::Key(key));
        QVERIFY(await(f.answer));
        QCOMPARE(f.answer.result(), answer);
    }

    void closeAnswersNothing()
    {
        DialogFrame f;
        // With 1 minute chosen there is something to confirm, so an empty answer shows that
        // closing discards it.
        f.dialog->presets().at(0)->press();
        f.dialog->closeButton()->press();
        QVERIFY(await(f.answer));
        QCOMPARE(f.answer.result(), std::optional<int>());
    }
};

ZT_WIDGET_TEST_MAIN(SleepModeDialogTest)
#include "SleepModeDialogTest.moc"
