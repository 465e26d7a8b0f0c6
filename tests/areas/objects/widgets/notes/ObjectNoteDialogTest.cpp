/*
 * Checks the dialog for adding or editing an object's note by itself, on a clock that the test
 * moves and with date pickers that answer from a script. Each test builds a frame, which shows the
 * dialog on a window and keeps the future of its answer. The test then types and presses, reads
 * the dialog or its form, and takes the draft from the future once pending events have run. The
 * texts are shared by the whole program: the frame sets them before the dialog is built and puts
 * Russian back at the end.
 */
#include "areas/objects/widgets/notes/ObjectNoteDialog.h"
#include "areas/objects/NoteSubtitle.h"
#include "areas/objects/texts/ObjectNotesTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "support/FakeTime.h"
#include "support/ScriptedPickers.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QPlainTextEdit>

using namespace zt;
using namespace zt::testing;

namespace notedialog {

// 10:30 local time on 5 March 2026.
const QDateTime kNoteDialogOpened(QDate(2026, 3, 5), QTime(10, 30), Qt::LocalTime);

// The id and text are fixed, so tests vary the end and the automatic deletion alone. micro is the
// part of the end below a millisecond, which QDateTime cannot hold: a time ending in 250 ms with
// micro 125 means .250125 s.
ObjectNote noteEndingAt(std::optional<QDateTime> expiresAt, bool autoDelete, int micro = 0)
{
    ObjectNote note;
    note.id = QStringLiteral("n1");
    note.text = QStringLiteral("Keys at the guard post");
    note.expiresAt = expiresAt;
    note.autoDelete = autoDelete;
    note.expiresAtMicroseconds = micro;
    return note;
}

struct NoteDialogFrame
{
    // Without a note the dialog opens to add one. It is looked up right after the call with no
    // wait, so it must be on the window by the time the future is returned.
    explicit NoteDialogFrame(const std::optional<ObjectNote>& note = std::nullopt,
                             AppLocale locale = AppLocale::en)
    {
        setCurrentTexts(appTextsFor(locale));
        window.resize(1000, 700);
        window.show();
        answer = showObjectNoteDialog(&window, note, pickers, time);
        // The dialog has no meta-object of its own: it is found by its name.
        dialog = static_cast<ObjectNoteDialog*>(
            window.findChild<QWidget*>(QStringLiteral("objectNoteDialog")));
    }
    ~NoteDialogFrame() { setCurrentTexts(AppTextsRu); }

    // Runs pending events once, so an answer just given can arrive. An empty value means two
    // things, still open or closed without a note; a test that has to tell them apart reads answer
    // itself.
    std::optional<ObjectNoteDraft> result()
    {
        QTest::qWait(0);
        if (!answer.isFinished())
            return std::nullopt;
        return answer.result();
    }

    // The clock and the pickers are handed to the dialog, so they are declared before the window:
    // members go in reverse order, and the dialog dies with the window first.
    FakeTime time{kNoteDialogOpened};
    ScriptedPickers pickers;
    QWidget window;
    QFuture<std::optional<ObjectNoteDraft>> answer;
    ObjectNoteDialog* dialog = nullptr;
};

} // namespace notedialog

using namespace notedialog;

class ObjectNoteDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // How the dialog opens for a new note and for an edited one, in the three languages.
    void itOpens_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("validity");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("autoDelete");
        // With the validity off the date is already there though hidden, a day after the opening:
        // 05.03.2026 gives 06.03.2026.
        QTest::newRow("en new") << int(AppLocale::en) << false << "Add note"
                                << "Add"
                                << "" << false << "06.03.2026" << false;
        QTest::newRow("en edit") << int(AppLocale::en) << true << "Edit note"
                                 << "Save"
                                 << "Keys at the guard post" << true << "31.01.2027" << true;
        QTest::newRow("ru new") << int(AppLocale::ru) << false << "Добавить примечание"
                                << "Добавить"
                                << "" << false << "06.03.2026" << false;
        QTest::newRow("ru edit") << int(AppLocale::ru) << true << "Редактировать примечание"
                                 << "Сохранить"
                                 << "Keys at the guard post" << true << "31.01.2027" << true;
        QTest::newRow("kk new") << int(AppLocale::kk) << false << "Ескертпе қосу"
                                << "Қосу"
                                << "" << false << "06.03.2026" << false;
        QTest::newRow("kk edit") << int(AppLocale::kk) << true << "Ескертпені өңдеу"
                                 << "Сақтау"
                                 << "Keys at the guard post" << true << "31.01.2027" << true;
    }
    void itOpens()
    {
        QFETCH(int, locale);
        QFETCH(bool, edited);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, validity);
        QFETCH(QString, date);
        QFETCH(bool, autoDelete);
        const std::optional<ObjectNote> note =
            edited ? std::optional(noteEndingAt(
                         QDateTime(QDate(2027, 1, 31), QTime(18, 0), Qt::LocalTime), true))
                   : std::nullopt;
        NoteDialogFrame f(note, AppLocale(locale));
        QVERIFY(f.dialog);
        QCOMPARE(f.dialog->titleText(), title);
        QCOMPARE(f.dialog->submitButton()->text(), button);
        QCOMPARE(f.dialog->textField()->toPlainText(), text);
        QCOMPARE(f.dialog->validitySwitch()->isChecked(), validity);
        QCOMPARE(f.dialog->dateRow()->isVisible(), validity);
        QCOMPARE(f.dialog->autoDeleteSwitch()->isVisible(), validity);
        QCOMPARE(f.dialog->dateText(), date);
        QCOMPARE(f.dialog->autoDeleteSwitch()->isChecked(), autoDelete);
        // An edited note brings its text, so it can be saved at once; a new one starts blank and
        // cannot.
        QCOMPARE(f.dialog->submitButton()->isPressable(), edited);
        // Gives "0 / 2048" for a new note and "22 / 2048" for the edited one.
        QCOMPARE(f.dialog->counterText(),
                 QString("%1 / 2048").arg(ObjectNoteForm::characterCount(text)));
        // The text field has the keyboard.
        QCOMPARE(f.window.focusWidget(), f.dialog->textField());
        QCOMPARE(f.dialog->closeButton()->toolTip(), CommonTexts::close());
        QCOMPARE(f.dialog->textField()->placeholderText(), ObjectNotesTexts::textHint());
        QVERIFY(f.dialog->width() > 0 && f.dialog->card()->width() <= 620);
    }

    // Input stops at 2048 characters, an emoji counting once and never cut in half.
    void theTextLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // One character to the reader but two UTF-16 units in a QString, so 2048 of them make a
        // size() of 4096 and still fit the limit.
        const QString emoji = QString::fromUtf8("😀");
        QTest::newRow("under the limit") << QString(2047, 'a') << QString(2047, 'a');
        QTest::newRow("exactly the limit in emoji") << emoji.repeated(2048) << emoji.repeated(2048);
        QTest::newRow("one over is taken back") << QString(2049, 'a') << QString(2048, 'a');
        // 2047 letters and one emoji make 2048 characters, so the second emoji goes. A cut at 2048
        // UTF-16 units would leave half of the first.
        QTest::newRow("an emoji at the limit is not split")
            << QString(2047, 'a') + emoji + emoji << QString(2047, 'a') + emoji;
        QTest::newRow("a paste of 10,000") << QString(10000, 'x') << QString(2048, 'x');
    }
    void theTextLimit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        NoteDialogFrame f;
        // Sets the whole text at once, as a paste would, so the limit has to act on the changed
        // text and not on key presses. Field and form are both compared, as they must not drift
        // apart.
        f.dialog->textField()->setPlainText(typed);
        QCOMPARE(f.dialog->textField()->toPlainText(), kept);
        QCOMPARE(f.dialog->form().text(), kept);
        QCOMPARE(f.dialog->counterText(),
                 QString("%1 / 2048").arg(ObjectNoteForm::characterCount(kept)));
        // At the limit a key press adds nothing.
        if (ObjectNoteForm::characterCount(kept) == 2048) {
            QTest::keyClick(f.dialog->textField(), Qt::Key_B);
            QCOMPARE(f.dialog->textField()->toPlainText(), kept);
        }
    }

    void theButtonWantsMoreThanBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("new lines and tabs") << "\n\t \n" << false;
        QTest::newRow("one letter") << "x" << true;
        QTest::newRow("text among blanks") << "  Gate code changed \n" << true;
    }
    void theButtonWantsMoreThanBlanks()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        NoteDialogFrame f;
        f.dialog->textField()->setPlainText(text);
        DialogActionButton* button = f.dialog->submitButton();
        QCOMPARE(button->isPressable(), enabled);
        QCOMPARE(button->fill(), colourAt(accentColour(), enabled ? 1.0 : 0.35));
        // Both ways in are tried. With blank text neither the press nor a direct submit() may
        // answer; with real text the press answers first and the second call must not upset the
        // draft.
        button->press();
        f.dialog->submit();
        const std::optional<ObjectNoteDraft> draft = f.result();
        QCOMPARE(draft.has_value(), enabled);
        if (enabled)
            QCOMPARE(draft->text, text.trimmed());
    }

    // Enter starts a new line; only the button hands the note back.
    void enterStartsANewLine()
    {
        NoteDialogFrame f;
        QTest::keyClicks(f.dialog->textField(), "Gate");
        QTest::keyClick(f.dialog->textField(), Qt::Key_Return);
        QTest::keyClicks(f.dialog->textField(), "code");
        QCOMPARE(f.dialog->textField()->toPlainText(), QString("Gate\ncode"));
        // Return must have gone into the text alone, so the answer is still open here. The line
        // break inside the note is kept, unlike blanks at its ends.
        QVERIFY(!f.answer.isFinished());
        f.dialog->submitButton()->press();
        QCOMPARE(f.result()->text, QString("Gate\ncode"));
    }

    // The validity starts a day after the dialog opened and is kept, with the switch below it,
    // across the validity being turned off and on; off, the note goes without an end and
    // without automatic deletion.
    void theValidityIsKeptAcrossToggles()
    {
        NoteDialogFrame f;
        f.dialog->textField()->setPlainText("Gate code changed");
        // An hour passes, 10:30 to 11:30, before the validity is turned on. The end is still 6
        // March at 10:30, as it is reckoned from the opening and not from the toggle.
        f.time.advanceMs(3'600'000);
        f.dialog->validitySwitch()->toggle();
        QVERIFY(f.dialog->dateRow()->isVisible());
        QCOMPARE(f.dialog->dateText(), QString("06.03.2026"));
        QCOMPARE(f.dialog->form().validUntil(), kNoteDialogOpened.addDays(1));
        f.dialog->autoDeleteSwitch()->toggle();
        // Set before the row is pressed, because the scripted picker answers with whatever
        // nextDate holds.
        f.pickers.nextDate = QDate(2026, 4, 1);
        f.dialog->dateRow()->press();
        QCOMPARE(f.dialog->dateText(), QString("01.04.2026"));
        f.dialog->validitySwitch()->toggle();
        QVERIFY(!f.dialog->dateRow()->isVisible());
        f.dialog->validitySwitch()->toggle();
        QCOMPARE(f.dialog->dateText(), QString("01.04.2026"));
        QVERIFY(f.dialog->autoDeleteSwitch()->isChecked());
        // Turned off a last time before the submit: the dialog has just shown that it remembers 1
        // April and the deletion switch, but the draft carries neither.
        f.dialog->validitySwitch()->toggle();
        f.dialog->submitButton()->press();
        QCOMPARE(*f.result(), (ObjectNoteDraft{"Gate code changed", std::nullopt, false, 0}));
    }

    // The picker runs from today to 3650 days ahead, opens on the chosen end (today when that
    // has passed) and ends the validity at the start of the picked day; cancelled, it keeps it.
    void theDatePicker_data()
    {
        // An invalid QVariant stands for nothing: a new note in end, a cancelled picker in picked.
        QTest::addColumn<QVariant>("end");
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<QVariant>("picked");
        QTest::addColumn<QDateTime>("validUntil");
        const QDateTime later(QDate(2027, 1, 31), QTime(18, 0), Qt::LocalTime);
        const QDateTime past(QDate(2026, 2, 1), QTime(9, 0), Qt::LocalTime);
        const QDateTime earlierToday(QDate(2026, 3, 5), QTime(8, 0), Qt::LocalTime);
        QTest::newRow("a new note opens a day ahead")
            << QVariant() << QDate(2026, 3, 6) << QVariant(QDate(2026, 3, 20))
            << QDateTime(QDate(2026, 3, 20), QTime(0, 0), Qt::LocalTime);
        QTest::newRow("opens on the note's end")
            << QVariant(later) << QDate(2027, 1, 31) << QVariant() << later;
        // 1 February lies before today, 5 March, so the picker opens on today; cancelling leaves
        // the past end as it was.
        QTest::newRow("an end already past opens on today")
            << QVariant(past) << QDate(2026, 3, 5) << QVariant() << past;
        QTest::newRow("an end earlier today opens on today")
            << QVariant(earlierToday) << QDate(2026, 3, 5) << QVariant() << earlierToday;
        // The start of today, 00:00, is before the opening at 10:30, and the form takes it as it
        // is.
        QTest::newRow("today picked gives an end already passed")
            << QVariant(later) << QDate(2027, 1, 31) << QVariant(QDate(2026, 3, 5))
            << QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::LocalTime);
    }
    void theDatePicker()
    {
        QFETCH(QVariant, end);
        QFETCH(QDate, initial);
        QFETCH(QVariant, picked);
        QFETCH(QDateTime, validUntil);
        const std::optional<ObjectNote> note =
            end.isValid() ? std::optional(noteEndingAt(end.toDateTime(), false)) : std::nullopt;
        NoteDialogFrame f(note);
        // A new note opens with the validity off, so it is turned on to have an end to pick.
        if (!note)
            f.dialog->validitySwitch()->toggle();
        f.pickers.nextDate =
            picked.isValid() ? std::optional(picked.toDate()) : std::optional<QDate>();
        f.dialog->pickValidUntil();
        // One opening, recorded as the day shown first, the earliest and the latest: from 5 March
        // 2026, 3650 days reach 2 March 2036.
        QCOMPARE(f.pickers.dateOpenings, (QList<QList<QDate>>{{initial, QDate(2026, 3, 5),
                                                               QDate(2026, 3, 5).addDays(3650)}}));
        // The dialog names no language to the picker, which is recorded as an empty value.
        QCOMPARE(f.pickers.dateLocales, QList<std::optional<AppLocale>>{std::nullopt});
        QCOMPARE(f.dialog->form().validUntil(), validUntil);
        QCOMPARE(f.dialog->dateText(), formatDateDdMmYyyy(validUntil));
    }

    // An end left alone goes back to the microsecond as it came; a picked one has none.
    void anUnchangedEndKeepsItsMicroseconds_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::addColumn<int>("micro");
        QTest::newRow("left alone") << false << 125;
        QTest::newRow("picked") << true << 0;
    }
    void anUnchangedEndKeepsItsMicroseconds()
    {
        QFETCH(bool, pick);
        QFETCH(int, micro);
        const QDateTime end(QDate(2027, 1, 31), QTime(18, 0, 0, 250), Qt::LocalTime);
        NoteDialogFrame f(noteEndingAt(end, true, 125));
        // A picked day replaces the end with midnight, so the 125 microseconds of the old one must
        // not cling to it; left alone, they return unchanged.
        if (pick) {
            f.pickers.nextDate = QDate(2027, 2, 1);
            f.dialog->pickValidUntil();
        }
        f.dialog->submitButton()->press();
        const std::optional<ObjectNoteDraft> draft = f.result();
        QVERIFY(draft);
        QCOMPARE(draft->expiresAtMicroseconds, micro);
        QCOMPARE(*draft->expiresAt,
                 pick ? QDateTime(QDate(2027, 2, 1), QTime(0, 0), Qt::LocalTime) : end);
        QVERIFY(draft->autoDelete);
    }

    // The close icon and Escape give nothing, whatever was typed.
    void closingGivesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close icon") << "close";
        QTest::newRow("Escape") << "escape";
    }
    void closingGivesNothing()
    {
        QFETCH(QString, how);
        NoteDialogFrame f;
        f.dialog->textField()->setPlainText("Gate code changed");
        if (how == "close")
            f.dialog->closeButton()->press();
        else
            QTest::keyClick(f.dialog->textField(), Qt::Key_Escape);
        QTest::qWait(0);
        // Read from the future directly: result() would also be empty with the dialog still open,
        // so the finished state is checked by itself.
        QVERIFY(f.answer.isFinished());
        QCOMPARE(f.answer.result(), std::optional<ObjectNoteDraft>());
    }
};

ZT_WIDGET_TEST_MAIN(ObjectNoteDialogTest)

#include "ObjectNoteDialogTest.moc"
