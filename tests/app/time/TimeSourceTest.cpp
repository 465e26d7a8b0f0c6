/*
 * Plays one set of timer scenarios twice: on a fake clock that is advanced by hand, and on the
 * system's timers, which really wait. A row's function starts timers on a Run and calls its wait;
 * callbacks made by note add entries such as "tick@40" to the Run's log. On the fake clock the log
 * has to match exactly, order included; on the system's it is sorted first, and times are checked
 * only against a lower bound. Two more tests use the fake alone, for its account of the next due
 * time and for handles that are destroyed after it.
 */
#include "app/time/PendingTimer.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/SystemTimeSource.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <algorithm>

using namespace zt;
using namespace zt::testing;

namespace time_source_test {

// One scenario's run on one source: the timers it holds, and what fired when, in milliseconds
// from the start.
struct Run
{
    Run(TimeSource& source, std::function<void(int)> passing)
        : time(source), pass(std::move(passing)), startMs(source.nowMs())
    {
    }

    // Held by reference, so the source has to outlive the Run; scenarios() therefore declares its
    // FakeTime before the Run.
    TimeSource& time;
    std::function<void(int)> pass;
    const qint64 startMs;
    // The sum of the waits asked for, not a measured time; the tests compare it with how far the
    // clock really moved.
    qint64 passedMs = 0;
    QStringList log;
    // The handles live here because destroying one cancels its timer: as locals of a scenario they
    // would be gone before the final checks. They stand after the log, so they are destroyed
    // before the list their callbacks write to.
    std::unique_ptr<PendingTimer> once;
    std::unique_ptr<PendingTimer> later;
    std::unique_ptr<RepeatingTimer> ticker;

    void wait(int ms)
    {
        passedMs += ms;
        pass(ms);
    }
    // The clock is read when the returned callback runs, not when it is made: a 30 ms timer
    // started at 20 logs 50. Scenarios that do more in a callback make the note and call it at
    // once, as in note("tick")().
    std::function<void()> note(const QString& name)
    {
        return [this, name] { log << QString("%1@%2").arg(name).arg(time.nowMs() - startMs); };
    }
};

struct Scenario
{
    // A plain function pointer takes only lambdas without captures, so a scenario gets everything
    // it works with from the Run.
    void (*play)(Run&);
};

// An entry of the log as its name and its time.
std::pair<QString, qint64> entry(const QString& logged)
{
    // "tick@95" gives {"tick", 95}, and such pairs compare by name, then by number. An entry
    // without '@', such as "still active", gets time 0.
    return {logged.section('@', 0, 0), logged.section('@', 1).toLongLong()};
}

} // namespace time_source_test

using namespace time_source_test;

// Lets a Scenario travel through a column of test data; the macro has to stand outside the
// namespace, with the full name.
Q_DECLARE_METATYPE(time_source_test::Scenario)

class TimeSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fake's log is exact; the system's timers may fire late, so the same scenarios hold
    // there with what fired and no earlier than due.
    void scenarios_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QStringList>("log");
        // Timers the fake still holds afterwards.
        QTest::addColumn<int>("pending");

        QTest::newRow("a one-shot fires once, at its time") << Scenario{[](Run& run) {
            run.once = run.time.startOneShot(30, run.note("once"));
            run.wait(400);
        }} << QStringList{"once@30"} << 0;
        QTest::newRow("a repeating timer repeats until stopped") << Scenario{[](Run& run) {
            run.ticker = run.time.makeRepeating();
            run.ticker->start(20, [&run] {
                run.note("tick")();
                // The third tick, at 60, stops the timer from inside its own callback; the
                // remaining 340 ms of the wait would show a fourth.
                if (run.log.size() == 3)
                    run.ticker->stop();
            });
            run.wait(400);
            if (run.ticker->isActive())
                run.log << "still active";
        }} << QStringList{"tick@20", "tick@40", "tick@60"} << 0;
        QTest::newRow("destroying a handle cancels it") << Scenario{[](Run& run) {
            run.once = run.time.startOneShot(20, run.note("once"));
            run.ticker = run.time.startRepeating(20, run.note("tick"));
            run.once.reset();
            run.ticker.reset();
            run.wait(300);
        }} << QStringList{} << 0;
        QTest::newRow("a callback may destroy its own timer") << Scenario{[](Run& run) {
            run.ticker = run.time.startRepeating(20, [&run] {
                // The entry is logged first, because the reset destroys the timer whose callback
                // is still running; nothing captured is used after it.
                run.note("tick")();
                run.ticker.reset();
            });
            run.once = run.time.startOneShot(30, [&run] {
                run.note("once")();
                run.once.reset();
            });
            run.wait(300);
        }} << QStringList{"tick@20", "once@30"} << 0;
        QTest::newRow("a timer started in a callback fires in the same advance when due")
            << Scenario{[](Run& run) {
                   // The outer callback runs at 20, so the inner timer is due at 20 + 30 = 50,
                   // still inside the same wait of 400. The repeating timer of 60,000 ms is not
                   // due by then and is the one left pending.
                   run.once = run.time.startOneShot(20, [&run] {
                       run.note("outer")();
                       run.later = run.time.startOneShot(30, run.note("inner"));
                       run.ticker = run.time.startRepeating(60'000, run.note("not due"));
                   });
                   run.wait(400);
               }}
            << QStringList{"outer@20", "inner@50"} << 1;
        QTest::newRow("timers fire in the order of their time, not of their start")
            << Scenario{[](Run& run) {
                   run.once = run.time.startOneShot(250, run.note("last"));
                   run.ticker = run.time.startRepeating(100, [&run] {
                       run.note("tick")();
                       // Counts the ticks alone, as "first@20" is already in the log by then.
                       if (run.log.filter("tick").size() == 2)
                           run.ticker->stop();
                   });
                   run.later = run.time.startOneShot(20, run.note("first"));
                   run.wait(400);
               }}
            << QStringList{"first@20", "tick@100", "tick@200", "last@250"} << 0;
        QTest::newRow("starting a repeating timer again counts from then")
            << Scenario{[](Run& run) {
                   // Due at 100, but the restart at 60 replaces both the callback and the count:
                   // the next tick comes at 60 + 100 = 160, and "early" must not appear.
                   run.ticker = run.time.startRepeating(100, run.note("early"));
                   run.once = run.time.startOneShot(60, [&run] {
                       run.note("restart")();
                       run.ticker->start(100, [&run] {
                           run.note("tick")();
                           run.ticker->stop();
                       });
                   });
                   run.wait(400);
               }}
            << QStringList{"restart@60", "tick@160"} << 0;
    }

    void scenarios()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QStringList, log);
        QFETCH(int, pending);
        FakeTime time;
        Run run(time, [&time](int ms) { time.advanceMs(ms); });
        scenario.play(run);
        QCOMPARE(run.log, log);
        QCOMPARE(time.pendingCount(), pending);
        // The clock moved as far as the timers, and nothing more.
        QCOMPARE(time.nowMs() - run.startMs, run.passedMs);
        QCOMPARE(time.now().toMSecsSinceEpoch(), time.nowMs());
    }

    // The same rows serve here; the pending column is left unread.
    void systemScenarios_data() { scenarios_data(); }
    void systemScenarios()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QStringList, log);
        Run run(systemTimeSource(), [](int ms) { QTest::qWait(ms); });
        scenario.play(run);
        // A loaded machine may run the timers later than the scenario waited: what is due
        // still comes, and nothing more.
        QTRY_COMPARE_WITH_TIMEOUT(run.log.size(), log.size(), 5000);
        // By name, then by time as a number: as texts, "tick@95" would sort after "tick@195".
        const auto byNameAndTime = [](const QString& a, const QString& b) {
            return entry(a) < entry(b);
        };
        QStringList actual = run.log;
        std::sort(actual.begin(), actual.end(), byNameAndTime);
        std::sort(log.begin(), log.end(), byNameAndTime);
        QCOMPARE(actual.size(), log.size());
        for (qsizetype i = 0; i < log.size(); ++i) {
            const auto [name, ms] = entry(actual[i]);
            const auto [expectedName, expectedMs] = entry(log[i]);
            // In whole numbers the bound for 250 is 250 * 95 / 100 = 237, and for 20 it is 19.
            QCOMPARE(name, expectedName);
            // Coarse timers may fire up to 5 % early.
            QVERIFY2(ms >= expectedMs * 95 / 100, qPrintable(actual[i]));
        }
        QVERIFY(run.time.nowMs() - run.startMs >= run.passedMs);
    }

    void fakeTimeSaysWhenTheNextTimerIsDue()
    {
        FakeTime time;
        QVERIFY(!time.msUntilNextTimer());
        auto ticker = time.startRepeating(1000, [] {});
        auto once = time.startOneShot(300, [] {});
        QCOMPARE(time.msUntilNextTimer(), std::optional<qint64>(300));
        QCOMPARE(time.repeatingCount(), 1);
        // The one-shot fired at 300 and no longer counts, though its handle is still held. The
        // repeating timer is due at 1000, which is 500 from now.
        time.advanceMs(500);
        QCOMPARE(time.msUntilNextTimer(), std::optional<qint64>(500));
        QCOMPARE(time.pendingCount(), 1);
        ticker->stop();
        QVERIFY(!time.msUntilNextTimer());
        QCOMPARE(time.repeatingCount(), 0);
    }

    void handlesMayOutliveTheFakeTime()
    {
        // Declared outside the block, so the clock is destroyed while both handles still exist.
        std::unique_ptr<PendingTimer> once;
        std::unique_ptr<RepeatingTimer> ticker;
        {
            FakeTime time;
            once = time.startOneShot(10, [] {});
            ticker = time.startRepeating(10, [] {});
        }
        QVERIFY(!ticker->isActive());
        // No check follows these calls: starting, stopping and destroying a handle without its
        // clock only has to return.
        ticker->start(10, [] {});
        ticker->stop();
        ticker.reset();
        once.reset();
    }
};

ZT_TEST_MAIN(TimeSourceTest)
#include "TimeSourceTest.moc"
