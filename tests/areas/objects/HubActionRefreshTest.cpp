/*
 * Checks the wrapper that runs an action on a hub, reloads afterwards and reports through a busy
 * callback. The tests pass in small steps that succeed, fail through their future or throw before
 * giving one, and record which of them ran and how the flag changed.
 */
#include "areas/objects/HubActionRefresh.h"
#include "app/async/Futures.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QPromise>

#include <stdexcept>

using namespace zt;
using namespace zt::testing;

namespace hubactionrefresh {

// Failing has two forms the wrapper must treat alike: a future that ends with an exception, and a
// call that throws before there is a future.
enum class Step
{
    succeeds,
    fails,
    throwsAtOnce
};

// The name is recorded first, so a step that throws still counts as having been called. That is
// how the table tells a failed refresh from one that was skipped.
QFuture<void> stepOf(Step step, QStringList& ran, const QString& name)
{
    ran << name;
    if (step == Step::throwsAtOnce)
        throw std::runtime_error("no call");
    if (step == Step::fails) {
        // A future that is already finished and carries an exception. The future shares its state
        // with the promise, so it outlives this local object.
        QPromise<void> promise;
        promise.start();
        promise.setException(std::make_exception_ptr(std::runtime_error("refused")));
        promise.finish();
        return promise.future();
    }
    return readyFuture();
}

} // namespace hubactionrefresh

using namespace hubactionrefresh;

Q_DECLARE_METATYPE(hubactionrefresh::Step)

class HubActionRefreshTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The busy flag is on for the whole run and off however it ends; the refresh follows only
    // an action that went through.
    void theAnswerAndTheBusyFlag_data()
    {
        // The answer is true only when both steps succeed. A failed refresh gives false even
        // though the action went through, and "ran" still lists both.
        QTest::addColumn<Step>("action");
        QTest::addColumn<Step>("refresh");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("both go through")
            << Step::succeeds << Step::succeeds << true << QStringList{"action", "refresh"};
        QTest::newRow("a refused action is no success, and nothing is reloaded")
            << Step::fails << Step::succeeds << false << QStringList{"action"};
        QTest::newRow("an action that cannot start")
            << Step::throwsAtOnce << Step::succeeds << false << QStringList{"action"};
        QTest::newRow("a failed refresh")
            << Step::succeeds << Step::fails << false << QStringList{"action", "refresh"};
        QTest::newRow("a refresh that cannot start")
            << Step::succeeds << Step::throwsAtOnce << false << QStringList{"action", "refresh"};
    }
    void theAnswerAndTheBusyFlag()
    {
        QFETCH(Step, action);
        QFETCH(Step, refresh);
        QFETCH(bool, answer);
        QFETCH(QStringList, ran);
        LogRecorder log;
        QList<bool> busy;
        QStringList steps;
        QFuture<bool> done = runHubActionAndRefresh(
            [&busy](bool on) { busy << on; },
            [&] { return stepOf(action, steps, QStringLiteral("action")); },
            [&] { return stepOf(refresh, steps, QStringLiteral("refresh")); });
        QVERIFY(await(done));
        // result() would rethrow an exception held by the future, so this also proves that
        // failures arrive as false and not as an exception.
        QCOMPARE(done.result(), answer);
        QCOMPARE(steps, ran);
        // Exactly one switch on and one off; a flag left on after a failure would keep the
        // interface busy.
        QCOMPARE(busy, (QList<bool>{true, false}));
    }

    void theFlagStaysOnWhileTheActionRuns()
    {
        QList<bool> busy;
        QPromise<void> action;
        // Started but not finished, so the wrapper gets a future that is still running and the
        // test decides when it ends.
        action.start();
        QFuture<bool> done = runHubActionAndRefresh([&busy](bool on) { busy << on; },
                                                    [&action] { return action.future(); },
                                                    [] { return readyFuture(); });
        // Gives queued continuations their chance to run, so a flag switched off too early would
        // be seen in the next line.
        QCoreApplication::processEvents();
        QCOMPARE(busy, QList<bool>{true});
        QVERIFY(!done.isFinished());
        action.finish();
        QVERIFY(await(done));
        QCOMPARE(busy, (QList<bool>{true, false}));
    }
};

ZT_TEST_MAIN(HubActionRefreshTest)

#include "HubActionRefreshTest.moc"
