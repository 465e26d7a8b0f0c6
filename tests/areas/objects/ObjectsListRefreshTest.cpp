/*
 * Drives the periodic reload of the objects list on a fake clock, so minutes pass without real
 * waiting. Each table row is a script of steps, which the test plays in order against one
 * ObjectsListRefresh, counting the calls to its reload callback. The window flag is shared with
 * the refresh through a callback, so a step can change it between ticks. At the end both the count
 * and the period in force are compared.
 */
#include "areas/objects/ObjectsListRefresh.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// One step of a run: move the clock (seconds), set the window, or report the subscription.
struct RefreshStep
{
    enum Kind
    {
        wait,
        window,
        subscribed
    } kind;
    // Whole seconds for a wait; for the other two kinds, zero is false and anything else is true.
    int value;
};

} // namespace

// Registers the list type with Qt's meta-type system, through which test table columns are stored.
// The macro has to stand at global scope.
Q_DECLARE_METATYPE(QList<RefreshStep>)

class ObjectsListRefreshTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theListIsReloadedOnItsPeriodWhileTheWindowShows_data()
    {
        using S = RefreshStep;
        QTest::addColumn<QList<RefreshStep>>("steps");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<int>("period");
        QTest::newRow("every 30 s") << QList<S>{{S::wait, 29}} << 0 << 30'000;
        QTest::newRow("three periods") << QList<S>{{S::wait, 90}} << 3 << 30'000;
        QTest::newRow("minimised or in the tray, no reload")
            << QList<S>{{S::window, 0}, {S::wait, 90}} << 0 << 30'000;
        // The tick at 30 s is skipped while hidden, but the timer keeps its rhythm: the window
        // returns at 45 s and the tick at 60 s reloads.
        QTest::newRow("shown again, the next tick reloads")
            << QList<S>{{S::window, 0}, {S::wait, 45}, {S::window, 1}, {S::wait, 15}} << 1
            << 30'000;
        QTest::newRow("confirmed subscription: every 120 s")
            << QList<S>{{S::subscribed, 1}, {S::wait, 119}} << 0 << 120'000;
        QTest::newRow("confirmed subscription, a full period")
            << QList<S>{{S::subscribed, 1}, {S::wait, 120}} << 1 << 120'000;
        // The tick stays due at 120 s. If the second confirmation restarted the timer, it would
        // move to 220 s and the count would be 0.
        QTest::newRow("a repeated confirmation does not put the reload off")
            << QList<S>{{S::subscribed, 1}, {S::wait, 100}, {S::subscribed, 1}, {S::wait, 20}} << 1
            << 120'000;
        QTest::newRow("a repeated plain period does not put the reload off")
            << QList<S>{{S::wait, 20}, {S::subscribed, 0}, {S::wait, 10}} << 1 << 30'000;
        // The period changes at 100 s, so the next tick is due at 130 s; this run stops at 129 s,
        // and the next row reaches it.
        QTest::newRow("the channel closes: back to 30 s, counted from then")
            << QList<S>{{S::subscribed, 1}, {S::wait, 100}, {S::subscribed, 0}, {S::wait, 29}} << 0
            << 30'000;
        QTest::newRow("back to 30 s, a full period")
            << QList<S>{{S::subscribed, 1}, {S::wait, 100}, {S::subscribed, 0}, {S::wait, 30}} << 1
            << 30'000;
    }
    void theListIsReloadedOnItsPeriodWhileTheWindowShows()
    {
        QFETCH(QList<RefreshStep>, steps);
        QFETCH(int, reloads);
        QFETCH(int, period);
        // The clock, the flag and the counter are declared before the refresh, so they outlive it;
        // it uses them by reference.
        FakeTime time;
        bool shown = true;
        int reloaded = 0;
        ObjectsListRefresh refresh(
            time, [&] { return shown; }, [&] { ++reloaded; });
        refresh.setPeriod(ObjectsListRefresh::plainPeriodMs);
        for (const RefreshStep& step : steps) {
            switch (step.kind) {
            case RefreshStep::wait:
                time.advanceMs(step.value * 1000);
                break;
            case RefreshStep::window:
                shown = step.value != 0;
                break;
            case RefreshStep::subscribed:
                refresh.followSubscription(step.value != 0);
                break;
            }
        }
        QCOMPARE(reloaded, reloads);
        QCOMPARE(refresh.period(), period);
    }

    // The refresh is destroyed at the end of the inner block, before the clock moves. The 60 s
    // that follow would have held two ticks.
    void nothingTicksOnceTheRefreshIsGone()
    {
        FakeTime time;
        int reloaded = 0;
        {
            ObjectsListRefresh refresh(
                time, [] { return true; }, [&] { ++reloaded; });
            refresh.setPeriod(ObjectsListRefresh::plainPeriodMs);
        }
        time.advanceMs(60'000);
        QCOMPARE(reloaded, 0);
    }
};

ZT_TEST_MAIN(ObjectsListRefreshTest)
#include "ObjectsListRefreshTest.moc"
