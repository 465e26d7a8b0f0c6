/*
 * Checks the time range editor and the collapsible section that holds such content. For the
 * editor, a scripted picker stands in for the dialogs: it records the value it was opened with and
 * returns the one set beforehand, so a test prepares the answer, presses a box and reads the
 * state. Requests are counted at the service double under a clock that moves only when advanced.
 * The section is tested alone, with a plain label as its content.
 */
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/widgets/JournalFilterSection.h"
#include "areas/journal/widgets/JournalTimeRangeFilter.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/ToggleSwitch.h"
#include "support/Await.h"
#include "support/ScriptedPickers.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QPromise>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace journalviews {

using Box = JournalTimeRangeFilter::Box;

// The order of the members matters: pickers comes first because the console's options already use
// it, and the filter comes last because it needs both the console and the window.
struct FilterFrame
{
    FilterFrame()
        : console(SignedInOptions{.overrides = {dateTimePickersProvider.overrideWithValue(pickers)},
                                  .stillTime = true}),
          filter(new JournalTimeRangeFilter(*console.scope, &window))
    {
        window.resize(400, 300);
        window.show();
    }
    // Deletes the filter while the scope it was built with still exists, then runs the deletions
    // it left behind.
    ~FilterFrame()
    {
        delete filter;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    JournalFilterNotifier& journal() { return console.scope->notifier(journalFilterProvider); }
    const JournalState& state() { return console.scope->read(journalFilterProvider); }
    qsizetype asked() const { return console.service.requestsTo("journal/filter").size(); }
    // The day according to the frame's clock, which the expected dates have to agree with.
    QDate today() const { return console.time->now().toLocalTime().date(); }
    // Prepare the picker's answers before calling this; the tests read the result directly after
    // it.
    void press(Box which) { QTest::keyClick(filter->box(which), Qt::Key_Space); }

    std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
    SignedIn console;
    QWidget window;
    JournalTimeRangeFilter* filter;
};

} // namespace journalviews

using namespace journalviews;

Q_DECLARE_METATYPE(journalviews::Box)

class JournalFilterViewsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTimeBoxOpensItsPickerAtItsValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QTime>("opened");
        QTest::newRow("hours and minutes") << "09:05" << QTime(9, 5);
        // A missing minute part counts as zero, so "7" opens at 07:00.
        QTest::newRow("an hour alone") << "7" << QTime(7, 0);
        QTest::newRow("empty") << "" << QTime(0, 0);
        QTest::newRow("letters") << "ab:cd" << QTime(0, 0);
        // Hour and minute are read separately: the unreadable minutes become 0 and the hour 14 is
        // kept.
        QTest::newRow("an hour and letters") << "14:xx" << QTime(14, 0);
        // Both parts are numbers, but 25:70 is not a valid time, so the picker opens at midnight
        // instead of at an invalid value.
        QTest::newRow("no time of day") << "25:70" << QTime(0, 0);
    }
    void aTimeBoxOpensItsPickerAtItsValue()
    {
        QFETCH(QString, value);
        QFETCH(QTime, opened);
        FilterFrame f;
        JournalTimeRange range = JournalTimeRange::of(f.state());
        range.fromTime = value;
        f.journal().setJournalTimeRange(range);
        // The box shows the stored text unchanged, even when it is no time; only the picker's
        // starting value is repaired.
        QCOMPARE(f.filter->boxText(Box::fromTime), value);
        f.press(Box::fromTime);
        // Comparing the whole list also proves that one press opened the picker exactly once.
        QCOMPARE(f.pickers->openedTimes, QList<QTime>{opened});
    }

    void aDateBoxOpensItsPickerAtItsValueOrToday_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QDate>("opened");
        QTest::newRow("a date") << "2021-03-04" << QDate(2021, 3, 4);
        // An invalid QDate stands for today in this table, as the clock exists only once the frame
        // is built.
        QTest::newRow("unreadable") << "04.03.2021" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void aDateBoxOpensItsPickerAtItsValueOrToday()
    {
        QFETCH(QString, value);
        QFETCH(QDate, opened);
        FilterFrame f;
        JournalTimeRange range = JournalTimeRange::of(f.state());
        range.toDate = value;
        f.journal().setJournalTimeRange(range);
        f.press(Box::toDate);
        QCOMPARE(f.pickers->openedDates, QList<QDate>{opened.isValid() ? opened : f.today()});
        // The picker's limits are fixed and do not depend on the value in the box.
        QCOMPARE(f.pickers->first, QDate(2000, 1, 1));
        QCOMPARE(f.pickers->last, QDate(2100, 1, 1));
    }

    // A chosen value goes into the journal state in its own form and the end's flag follows the
    // end date; cancelling changes nothing.
    void aChosenValueReplacesItsBox_data()
    {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("reachesToday");
        QTest::newRow("an end before today")
            << Box::toDate << QDate(2020, 2, 29) << QTime() << "2020-02-29" << false;
        // The word "today" is a marker and not the text in the box; the test turns it into the ISO
        // date.
        QTest::newRow("the end today again")
            << Box::toDate << QDate() << QTime() << "today" << true;
        QTest::newRow("a start time") << Box::fromTime << QDate() << QTime(9, 5) << "09:05" << true;
        QTest::newRow("an end time") << Box::toTime << QDate() << QTime(23, 0) << "23:00" << true;
        QTest::newRow("a start date")
            << Box::fromDate << QDate(2019, 12, 31) << QTime() << "2019-12-31" << true;
    }
    void aChosenValueReplacesItsBox()
    {
        QFETCH(Box, box);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        QFETCH(bool, reachesToday);
        FilterFrame f;
        // First an end in the past, so that choosing today again has something to set.
        f.pickers->nextDate = QDate(2001, 1, 1);
        f.press(Box::toDate);
        QVERIFY(!f.state().endFollowsToday);
        const bool today = shown == u"today";
        f.pickers->nextDate = today ? f.today() : date;
        f.pickers->nextTime = time;
        // All rows except "the end today again" get a range ending today, which sets the flag
        // again. The start and time rows then show that their choice leaves it true, and the past
        // end date shows it turning false. The excepted row keeps the end of 2001, so its choice
        // has to switch the flag on by itself.
        if (box == Box::fromTime || box == Box::toTime || !today)
            f.journal().setJournalTimeRange(
                {"2020-01-01", "00:00", f.today().toString(Qt::ISODate), "23:59"});
        f.press(box);
        const QString expected = today ? f.today().toString(Qt::ISODate) : shown;
        QCOMPARE(f.filter->boxText(box), expected);
        QCOMPARE(f.state().endFollowsToday, reachesToday);

        const JournalTimeRange before = JournalTimeRange::of(f.state());
        // Without prepared answers the picker returns nothing, as when the user cancels, and the
        // whole range must stay as it was.
        f.pickers->nextDate.reset();
        f.pickers->nextTime.reset();
        f.press(box);
        QCOMPARE(JournalTimeRange::of(f.state()), before);
    }

    // Over real sockets: two choices within 350 ms ask once, 350 ms after the second; "Apply"
    // asks at once.
    void quickChoicesReloadOnceAndApplyAtOnce()
    {
        FilterFrame f;
        f.pickers->nextDate = QDate(2020, 1, 2);
        f.pickers->nextTime = QTime(6, 30);
        f.press(Box::fromDate);
        // The second choice comes at 300 ms and restarts the wait. After 349 more, 649 ms have
        // passed since the first choice but only 349 since the second, so nothing is sent until
        // the next millisecond.
        f.console.time->advanceMs(300);
        f.press(Box::fromTime);
        f.console.time->advanceMs(349);
        QTest::qWait(20);
        QCOMPARE(f.asked(), 0);
        f.console.time->advanceMs(1);
        QVERIFY(awaitUntil([&f] { return f.asked() == 1 && !f.state().loading; }));
        // Date and time are chosen in two boxes but travel as one field, joined by "T".
        QCOMPARE(f.console.service.requestsTo("journal/filter").first().json()["from"].toString(),
                 QString("2020-01-02T06:30"));

        // Nothing has changed and the clock stands still, so only the button can cause this second
        // request.
        QTest::keyClick(f.filter->applyButton(), Qt::Key_Return);
        QVERIFY(awaitUntil([&f] { return f.asked() == 2; }));
    }

    // The section's switch reports each flip; the owner's answer decides what shows.
    void aSectionShowsItsContentOnlyWhileOn()
    {
        QWidget window;
        QList<bool> reported;
        auto* content = new QLabel("range");
        auto* section = new JournalFilterSection(
            "Time range", content, false, [&reported](bool on) { reported << on; }, &window);
        window.show();
        QVERIFY(!content->isVisibleTo(section));
        QVERIFY(!section->toggle()->isChecked());
        QTest::keyClick(section->toggle(), Qt::Key_Space);
        // The press only reports the wish; the content appears after the owner calls
        // setSectionEnabled(), and goes the same way.
        QCOMPARE(reported, QList<bool>{true});
        section->setSectionEnabled(true);
        QVERIFY(content->isVisibleTo(section));
        QTest::mouseClick(section->toggle(), Qt::LeftButton);
        QCOMPARE(reported, (QList<bool>{true, false}));
        // The owner has to confirm switching off as well, and only then is the content hidden.
        section->setSectionEnabled(false);
        QVERIFY(!content->isVisibleTo(section));
        QCOMPARE(section->titleLabel()->text(), QString("Time range"));
    }
};

ZT_WIDGET_TEST_MAIN(JournalFilterViewsTest)
#include "JournalFilterViewsTest.moc"
