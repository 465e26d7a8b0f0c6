/*
 * Drives the time dial and the date calendar with simulated clicks and keys, then checks the
 * answer that each pick delivers. A test builds a fresh Host, calls pickTime or pickDate, finds
 * the widget that opened inside the host window and sends it input. The future from that call is
 * awaited before its result is read: it holds the chosen value, or an empty optional after Escape.
 * QtTest calls a slot ending in _data first and then runs its partner once per row, so column
 * names and types must match the QFETCH lines.
 */
#include "kit/components/OverlayDateTimePickers.h"
#include "kit/components/TimeDial.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>

using namespace zt;
using namespace zt::testing;

namespace pickerstest {

// A shown window and the pickers that open over it. The window is declared before the pickers, so
// it is built first and destroyed last.
struct Host
{
    Host()
    {
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Objects given to deleteLater wait for an event loop, which may not run again before the next
    // row. Flushing them in the destructor body does it while both members still exist.
    ~Host() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class T> T* shown() const { return window.findChild<T*>(); }
    // The dial has no meta-object of its own to be found by its type.
    TimeDial* dial() const
    {
        // The cast is unchecked, so the name must belong to a TimeDial; with no such child the
        // result is null.
        return static_cast<TimeDial*>(window.findChild<QWidget*>(QStringLiteral("timeDial")));
    }

    QWidget window;
    OverlayDateTimePickers pickers;
};

void clickAt(QWidget* widget, const QPoint& at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

} // namespace pickerstest

using namespace pickerstest;

class DateTimePickersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dial opens at the given time and gives what was clicked: an hour of either ring,
    // then (the face having turned to minutes) a minute.
    void theDialGivesTheClickedTime_data()
    {
        QTest::addColumn<QTime>("initial");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("midnight") << QTime(9, 30) << 0 << 0;
        QTest::newRow("an outer hour") << QTime(0, 0) << 7 << 5;
        QTest::newRow("noon, inner ring") << QTime(23, 59) << 12 << 30;
        QTest::newRow("late evening") << QTime() << 23 << 59;
        QTest::newRow("afternoon") << QTime(1, 1) << 17 << 45;
    }
    void theDialGivesTheClickedTime()
    {
        QFETCH(QTime, initial);
        QFETCH(int, hour);
        QFETCH(int, minute);
        Host host;
        QFuture<std::optional<QTime>> answer = host.pickers.pickTime(&host.window, initial);
        // Looked up without running the event loop in between, so pickTime must have put the dial
        // up before it returned.
        TimeDial* dial = host.dial();
        QVERIFY(dial);
        QCOMPARE(dial->time(), initial.isValid() ? initial : QTime(0, 0));
        QVERIFY(dial->hasFocus());
        // The order matters: the first click is read as an hour and turns the face to minutes, so
        // the minute's point can be clicked only after it.
        clickAt(dial, dial->pointOfHour(hour));
        QCOMPARE(dial->part(), TimeDial::Part::minutes);
        clickAt(dial, dial->pointOfMinute(minute));
        QCOMPARE(dial->text(), QTime(hour, minute).toString("HH:mm"));
        QTest::keyClick(dial, Qt::Key_Return);
        // result() blocks until a value arrives, so the wait comes first and a failed one ends the
        // test here.
        QVERIFY(await(answer));
        QCOMPARE(answer.result(), std::optional<QTime>(QTime(hour, minute)));
    }

    // From the keyboard alone: the steps wrap round the day and the hour.
    void theDialFromTheKeyboard_data()
    {
        QTest::addColumn<QTime>("initial");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QTime>("chosen");
        QTest::newRow("an hour back past midnight")
            << QTime(0, 10) << QList<int>{Qt::Key_Down} << QTime(23, 10);
        QTest::newRow("an hour on past 23")
            << QTime(23, 10) << QList<int>{Qt::Key_Up} << QTime(0, 10);
        // Right moves to the minutes, then 58 goes to 59, 0 and 1 while the hour stays 8.
        QTest::newRow("minutes round the hour")
            << QTime(8, 58) << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}
            << QTime(8, 1);
        QTest::newRow("five minutes back")
            << QTime(8, 2) << QList<int>{Qt::Key_Right, Qt::Key_PageDown} << QTime(8, 57);
        QTest::newRow("back to the hours")
            << QTime(8, 2) << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Up} << QTime(9, 2);
    }
    void theDialFromTheKeyboard()
    {
        QFETCH(QTime, initial);
        QFETCH(QList<int>, keys);
        QFETCH(QTime, chosen);
        Host host;
        QFuture<std::optional<QTime>> answer = host.pickers.pickTime(&host.window, initial);
        TimeDial* dial = host.dial();
        for (const int key : keys)
            QTest::keyClick(dial, Qt::Key(key));
        QTest::keyClick(dial, Qt::Key_Enter);
        QVERIFY(await(answer));
        QCOMPARE(answer.result(), std::optional<QTime>(chosen));
    }

    void cancellingGivesNothing_data()
    {
        QTest::addColumn<bool>("date");
        QTest::newRow("the date") << true;
        QTest::newRow("the time") << false;
    }
    void cancellingGivesNothing()
    {
        QFETCH(bool, date);
        Host host;
        if (date) {
            QFuture<std::optional<QDate>> answer = host.pickers.pickDate(
                &host.window, QDate(2024, 5, 1), QDate(2000, 1, 1), QDate(2100, 1, 1));
            QTest::keyClick(host.shown<QCalendarWidget>(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(await(answer));
            // Cancelling still completes the future, with an empty optional as its result.
            QCOMPARE(answer.result(), std::optional<QDate>());
        } else {
            QFuture<std::optional<QTime>> answer = host.pickers.pickTime(&host.window, QTime(5, 5));
            // A step to 06:05 first, so that Escape has a changed time to drop.
            QTest::keyClick(host.dial(), Qt::Key_Up);
            QTest::keyClick(host.dial(), Qt::Key_Escape);
            QVERIFY(await(answer));
            QCOMPARE(answer.result(), std::optional<QTime>());
        }
    }

    // The calendar keeps to its range: stepping before the first day stays on it.
    void theCalendarKeepsToItsRange_data()
    {
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("chosen");
        QTest::newRow("a day on") << QDate(2024, 2, 28) << int(Qt::Key_Right) << QDate(2024, 2, 29);
        QTest::newRow("before the first day")
            << QDate(2000, 1, 1) << int(Qt::Key_Left) << QDate(2000, 1, 1);
        // Down is a week on, which would be 8 January 2100, past the last day.
        QTest::newRow("after the last day")
            << QDate(2100, 1, 1) << int(Qt::Key_Down) << QDate(2100, 1, 1);
        // 1 June 1990 is first brought to 1 January 2000, and Right then gives the 2nd.
        QTest::newRow("opened outside the range")
            << QDate(1990, 6, 1) << int(Qt::Key_Right) << QDate(2000, 1, 2);
    }
    void theCalendarKeepsToItsRange()
    {
        QFETCH(QDate, initial);
        QFETCH(int, key);
        QFETCH(QDate, chosen);
        Host host;
        QFuture<std::optional<QDate>> answer =
            host.pickers.pickDate(&host.window, initial, QDate(2000, 1, 1), QDate(2100, 1, 1));
        auto* calendar = host.shown<QCalendarWidget>();
        QVERIFY(calendar);
        // QCalendarWidget handles keys in an inner view, so the target is taken from the focus and
        // checked to lie inside the calendar.
        QWidget* view = QApplication::focusWidget();
        QVERIFY(view && calendar->isAncestorOf(view));
        QTest::keyClick(view, Qt::Key(key));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(await(answer));
        QCOMPARE(answer.result(), std::optional<QDate>(chosen));
    }
};

ZT_WIDGET_TEST_MAIN(DateTimePickersTest)
#include "DateTimePickersTest.moc"
