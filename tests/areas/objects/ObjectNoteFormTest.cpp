/*
 * Drives the note form directly, without a dialog, and checks its text limit, the draft it would
 * send and the days its date picker offers. The current time is passed in as kNow, so results do
 * not depend on the day the tests run. The limit is counted in characters while Qt sizes and
 * cursor positions are in UTF-16 units, which is why many rows use an emoji that takes two units.
 * Setters change the form, and draft() then gives the trimmed text with the end and deletion flag,
 * or nothing when the text is blank.
 */
#include "areas/objects/ObjectNoteForm.h"
#include "support/TestMain.h"

using namespace zt;

// Lets the optional draft be a test column and be read back by QFETCH. The macro has to stand at
// global scope, ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(std::optional<ObjectNoteDraft>)

namespace noteform {

// The time of day is deliberately not midnight: it tells an end counted from the opening of the
// dialog, at 10:05:30, from a picked day, which starts at 00:00.
const QDateTime kNow(QDate(2026, 3, 2), QTime(10, 5, 30), Qt::LocalTime);

ObjectNote noteEnding(const QDateTime& end, bool autoDelete)
{
    ObjectNote note;
    note.id = QStringLiteral("7");
    note.text = QStringLiteral("Side door");
    note.expiresAt = end;
    note.autoDelete = autoDelete;
    return note;
}

} // namespace noteform

using namespace noteform;

class ObjectNoteFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // kept is the size in UTF-16 units and count is the number of characters. The two differ as
    // soon as the text holds an emoji.
    void theTextLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qsizetype>("kept");
        QTest::addColumn<qsizetype>("count");
        const QString emoji = QStringLiteral("\U0001F525");
        QTest::newRow("under the limit")
            << QString(10, QLatin1Char('a')) << qsizetype(10) << qsizetype(10);
        QTest::newRow("exactly at the limit")
            << QString(2048, QLatin1Char('a')) << qsizetype(2048) << qsizetype(2048);
        QTest::newRow("one over is cut")
            << QString(2049, QLatin1Char('a')) << qsizetype(2048) << qsizetype(2048);
        QTest::newRow("2048 emoji are kept whole")
            << emoji.repeated(2048) << qsizetype(4096) << qsizetype(2048);
        // The 2047 letters and one emoji make 2048 characters in 2049 units. The second emoji
        // would be character 2049 and is dropped whole.
        QTest::newRow("an emoji straddling the limit is left out, not split")
            << QString(2047, QLatin1Char('a')) + emoji + emoji << qsizetype(2049)
            << qsizetype(2048);
        // Three characters times 3334 make 10,002. Tags count like any other text and may be cut
        // in the middle.
        QTest::newRow("10,000 characters of markup")
            << QStringLiteral("<b>").repeated(3334) << qsizetype(2048) << qsizetype(2048);
    }
    void theTextLimit()
    {
        QFETCH(QString, typed);
        QFETCH(qsizetype, kept);
        QFETCH(qsizetype, count);
        ObjectNoteForm form(std::nullopt, kNow);
        form.setText(typed);
        QCOMPARE(form.text().size(), kept);
        QCOMPARE(ObjectNoteForm::characterCount(form.text()), count);
        // A high surrogate at the end would mean that the cut fell inside a pair. Calling back()
        // needs a text that is not empty, which each row leaves.
        QVERIFY(!form.text().back().isHighSurrogate());
    }

    // An edit at the limit keeps what was there and as much of what it put in as there is room
    // for, wherever the cursor stood; a character is never split.
    void anEditAtTheLimit_data()
    {
        // The cursor column is the position expected after the edit, in UTF-16 units.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<qsizetype>("cursor");
        const QString emoji = QStringLiteral("\U0001F525");
        const QString full(2048, QLatin1Char('a'));
        QTest::newRow("within the limit it is the edit") << "ab"
                                                         << "axb"
                                                         << "axb" << qsizetype(3);
        // Simply cutting the end would keep the typed b and lose the last a. The old text has to
        // win, and the cursor stays where the key was pressed.
        QTest::newRow("a key at the start of a full text adds nothing")
            << full << "b" + full << full << qsizetype(0);
        QTest::newRow("a key in the middle adds nothing")
            << full << full.left(10) + "b" + full.mid(10) << full << qsizetype(10);
        // There is room for 2048 - 2046 = 2 characters, so "xy" goes in, z is dropped and the
        // cursor lands after the y.
        QTest::newRow("a paste keeps what there is room for")
            << QString(2046, QLatin1Char('a')) << "xyz" + QString(2046, QLatin1Char('a'))
            << "xy" + QString(2046, QLatin1Char('a')) << qsizetype(2);
        QTest::newRow("a pasted emoji is kept whole or not at all")
            << QString(2047, QLatin1Char('a')) << QString(2047, QLatin1Char('a')) + emoji + emoji
            << QString(2047, QLatin1Char('a')) + emoji << qsizetype(2049);
        // An emoji added at the front or at the end gives the same text, so the edit counts as one
        // at the end. That puts the cursor at 2048 * 2 = 4096.
        QTest::newRow("emoji before an emoji at the limit")
            << emoji.repeated(2048) << emoji + emoji.repeated(2048) << emoji.repeated(2048)
            << qsizetype(4096);
        // Replacing the eight b's frees their room, so eight of the twenty c's fit: 2040 + 8 =
        // 2048.
        QTest::newRow("a selection replaced by a longer paste")
            << QString(2040, QLatin1Char('a')) + "bbbbbbbb"
            << QString(2040, QLatin1Char('a')) + QString(20, QLatin1Char('c'))
            << QString(2040, QLatin1Char('a')) + QString(8, QLatin1Char('c')) << qsizetype(2048);
    }
    void anEditAtTheLimit()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, kept);
        QFETCH(qsizetype, cursor);
        // -1 is no cursor position, so a call that left it unset would fail the comparison.
        qsizetype at = -1;
        QCOMPARE(ObjectNoteForm::limitEdit(before, after, &at), kept);
        QCOMPARE(at, cursor);
    }

    void theDraft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("validity");
        QTest::addColumn<bool>("autoDelete");
        QTest::addColumn<std::optional<ObjectNoteDraft>>("draft");
        const QDateTime end = QDateTime(QDate(2026, 4, 1), QTime(18, 0, 0, 123), Qt::LocalTime);
        // The blanks around the text are trimmed. Deletion was switched on, but without an end
        // there is no moment to delete at, so the draft carries false.
        QTest::newRow("a new note without an end")
            << "  Gate B  " << false << false << true
            << std::optional(ObjectNoteDraft{"Gate B", std::nullopt, false});
        QTest::newRow("a new note ends a day after the dialog opened")
            << "Gate B" << false << true << true
            << std::optional(ObjectNoteDraft{"Gate B", kNow.addDays(1), true});
        QTest::newRow("an edited note keeps its end to the millisecond")
            << "Gate B" << true << true << false
            << std::optional(ObjectNoteDraft{"Gate B", end, false});
        QTest::newRow("turning the end off sends none and no deletion")
            << "Gate B" << true << false << true
            << std::optional(ObjectNoteDraft{"Gate B", std::nullopt, false});
        // No draft at all, although an end is set: blank text alone blocks sending.
        QTest::newRow("blanks cannot be sent")
            << " \n\t " << false << true << false << std::optional<ObjectNoteDraft>();
    }
    void theDraft()
    {
        QFETCH(QString, text);
        QFETCH(bool, editing);
        QFETCH(bool, validity);
        QFETCH(bool, autoDelete);
        QFETCH(std::optional<ObjectNoteDraft>, draft);
        // Has to match the end built in the data slot, because the row that keeps the end compares
        // the two to the millisecond.
        const QDateTime end = QDateTime(QDate(2026, 4, 1), QTime(18, 0, 0, 123), Qt::LocalTime);
        ObjectNoteForm form(editing ? std::optional(noteEnding(end, true)) : std::nullopt, kNow);
        // Checked before the setters run: a form opened on a note with an end starts with validity
        // on, and a new one with it off.
        QCOMPARE(form.hasValidity(), editing);
        form.setText(text);
        // Set before validity on purpose. A new note has no end yet at this point, and the flag
        // still has to reach the draft once validity is switched on.
        form.setAutoDelete(autoDelete);
        form.setHasValidity(validity);
        QCOMPARE(form.canSubmit(), draft.has_value());
        QCOMPARE(form.draft(), draft);
    }

    // QDateTime stops at milliseconds, so the rest of the end is held in a field of its own. It
    // belongs to the old end, and picking a day must clear it or the new midnight would carry 456
    // extra microseconds.
    void anUnchangedEndKeepsItsMicroseconds()
    {
        ObjectNote note =
            noteEnding(QDateTime(QDate(2026, 4, 1), QTime(18, 0), Qt::LocalTime), false);
        note.expiresAtMicroseconds = 456;
        ObjectNoteForm form(note, kNow);
        QCOMPARE(form.draft()->expiresAtMicroseconds, 456);
        form.pickDay(QDate(2026, 5, 9));
        QCOMPARE(form.draft()->expiresAtMicroseconds, 0);
    }

    // Switching validity off hides the end and the deletion flag from the draft but does not erase
    // them, so switching it on again brings both back.
    void theValidityIsKeptAcrossToggles()
    {
        ObjectNoteForm form(std::nullopt, kNow);
        form.setHasValidity(true);
        form.pickDay(QDate(2026, 5, 9));
        form.setAutoDelete(true);
        form.setHasValidity(false);
        form.setHasValidity(true);
        QCOMPARE(form.validUntil(), QDateTime(QDate(2026, 5, 9), QTime(0, 0), Qt::LocalTime));
        QVERIFY(form.autoDelete());
    }

    void theDatePicker_data()
    {
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDate>("initial");
        QTest::newRow("opens on the chosen end")
            << QDateTime(QDate(2027, 1, 9), QTime(12, 0), Qt::LocalTime) << QDate(2027, 1, 9);
        QTest::newRow("an end already past opens on today")
            << QDateTime(QDate(2025, 1, 9), QTime(12, 0), Qt::LocalTime) << QDate(2026, 3, 2);
        // Midnight is earlier than 10:05:30, yet it falls on the same day, so the picker still
        // opens on that day.
        QTest::newRow("an end earlier today opens on today")
            << QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::LocalTime) << QDate(2026, 3, 2);
    }
    void theDatePicker()
    {
        QFETCH(QDateTime, end);
        QFETCH(QDate, initial);
        ObjectNoteForm form(noteEnding(end, false), kNow);
        const ObjectNoteForm::PickDays days = form.pickDays(kNow);
        // The range is counted from the time passed in, not from the end of the note: today up to
        // 3650 days later, both fixed even when the note has already ended.
        QCOMPARE(days.first, QDate(2026, 3, 2));
        QCOMPARE(days.last, QDate(2026, 3, 2).addDays(3650));
        QCOMPARE(days.initial, initial);
        form.pickDay(QDate(2026, 3, 2));
        QCOMPARE(form.validUntil(), QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::LocalTime));
        // An invalid date is ignored, and the day picked before it stays.
        form.pickDay(QDate());
        QCOMPARE(form.validUntil(), QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::LocalTime));
    }
};

ZT_TEST_MAIN(ObjectNoteFormTest)

#include "ObjectNoteFormTest.moc"
