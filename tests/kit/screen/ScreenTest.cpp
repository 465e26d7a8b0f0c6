/*
 * Checks the life of a screen: it starts once, at its first show or on request, and deleting it
 * ends whatever it began. The sample screen begins timers, a listener, a step on a future and two
 * release calls, and each writes to one shared log that the tests read. Where timing matters, fake
 * time drives the timers, while a count provider and a promise set off the rest.
 */
#include "kit/screen/Screen.h"
#include "app/state/Provider.h"
#include "app/time/TimeSourceProvider.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtCore/QPromise>
#include <QtWidgets/QApplication>

using namespace zt;
using namespace zt::testing;

namespace {

struct Count
{
    int value = 0;
    bool operator==(const Count&) const = default;
};
class CountNotifier : public Notifier<Count>
{
public:
    void bump() { setState({state().value + 1}); }

protected:
    Count build() override { return {}; }
};
const NotifierProvider<CountNotifier> countProvider{"countProvider"};

// Outlives each screen, so that writes after a screen's end can be seen; init() empties it before
// each test.
QStringList g_log;

class SampleScreen : public Screen
{
public:
    SampleScreen(ProviderScope& scope, QFuture<int> pending)
        : Screen(scope.read(timeSourceProvider)), m_scope(scope), m_pending(std::move(pending))
    {
        g_log << "created";
    }

protected:
    void start() override
    {
        g_log << "started";
        startTimer(10, true, [] { g_log << "tick"; });
        startTimer(25, false, [] { g_log << "once"; });
        keep(m_scope.listen(countProvider, [](const Count&, const Count&) { g_log << "heard"; }));
        // Wrapped so that a result arriving after the screen has gone runs nothing.
        m_pending.then(whileShown([](int v) { g_log << QString("late %1").arg(v); }));
        onRelease([] { g_log << "release 1"; });
        onRelease([] { g_log << "release 2"; });
    }

private:
    ProviderScope& m_scope;
    QFuture<int> m_pending;
};

} // namespace

class ScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { g_log.clear(); }

    void startsOnceBeforeTheFirstShow()
    {
        ProviderScope scope;
        QPromise<int> never;
        auto* screen = new SampleScreen(scope, never.future());
        QCOMPARE(g_log, QStringList{"created"});
        screen->show();
        screen->hide();
        screen->show();
        QCOMPARE(g_log.count("started"), 1);
        delete screen;
    }

    void releaseStopsEverythingTheScreenStarted()
    {
        auto time = std::make_shared<FakeTime>();
        ProviderScope scope({timeSourceProvider.overrideWithValue(time)});
        QPromise<int> pending;
        pending.start();
        auto* screen = new SampleScreen(scope, pending.future());
        screen->show();
        scope.notifier(countProvider).bump();
        time->advanceMs(50);
        // In 50 ms the repeating timer of 10 ms fires at 10, 20, 30, 40 and 50, and the single one
        // at 25.
        QCOMPARE(g_log.count("tick"), 5);
        QCOMPARE(g_log.count("once"), 1);
        QVERIFY(g_log.contains("heard"));
        delete screen;
        QCOMPARE(g_log.mid(g_log.size() - 2), QStringList({"release 1", "release 2"}));
        QCOMPARE(time->pendingCount(), 0);

        // Sets off every source again after the deletion; the real wait gives queued calls time to
        // arrive, so an empty log shows that none got through.
        g_log.clear();
        scope.notifier(countProvider).bump();
        pending.addResult(7);
        pending.finish();
        time->advanceMs(50);
        QTest::qWait(50);
        QVERIFY2(g_log.isEmpty(), qPrintable(g_log.join(", ")));
    }

    void aStepThatEndsWhileShownRuns()
    {
        ProviderScope scope;
        QPromise<int> pending;
        pending.start();
        SampleScreen screen(scope, pending.future());
        // Starts the screen without showing it; the wrapped step runs all the same.
        screen.ensureStarted();
        pending.addResult(3);
        pending.finish();
        QTRY_VERIFY(g_log.contains("late 3"));
    }
};

ZT_WIDGET_TEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
