/*
 * Runs the taking and completing of incidents against a service double and checks what the
 * operator's side does and sends. A test builds a MonitoringSession, brings the double into the
 * needed state, starts an action that yields a QFuture<bool>, and then compares the alarm's stop
 * count, the requests received and the queue and in-work states. Setup takes go straight through
 * the incidents API rather than through the queue, so that the alarm's count and the states start
 * untouched. Where requests are counted after such setup, the double's record is cleared first,
 * because it would otherwise include the setup's own calls.
 */
#include "MonitoringSession.h"
#include "areas/monitoring/IncidentsApi.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;
using namespace zt::testing::monitoring;
using dev::CannedReply;

namespace {

// Stands in a data row for the call to make, so one test body can drive all four actions.
enum class IncidentAction
{
    take,
    takeAll,
    complete,
    completeAll,
};

// Starts the action and hands back its future without waiting, so the caller can look at what has
// already happened before a reply arrives. The single actions use the fixed id inc-1, which has to
// match the paths in the data rows and the incident taken during setup.
QFuture<bool> runIncidentAction(MonitoringSession& session, IncidentAction action)
{
    switch (action) {
    case IncidentAction::take:
        return session.queue().take("inc-1");
    case IncidentAction::takeAll:
        return session.queue().takeAll();
    case IncidentAction::complete:
        return session.inWork().complete("inc-1", "7");
    case IncidentAction::completeAll:
        return session.inWork().completeAll();
    }
    // Reached only with a value outside the four enumerators, since every case above returns.
    return {};
}

// Splits the actions by the list they work on: takes start from the queue, completions from the
// in-work list. The result decides both the setup needed and which list is expected to be
// reloaded.
bool isTakeAction(IncidentAction action)
{
    return action == IncidentAction::take || action == IncidentAction::takeAll;
}

// The incident calls the double received, in order, as "GET web/incidents/status/new".
QStringList incidentCallsReceived(MonitoringSession& session)
{
    QStringList calls;
    for (const dev::ReceivedRequest& request : session.service.server().received()) {
        // Cutting from this marker drops the API prefix, so "/api/v1/web/incidents/status/new"
        // becomes "web/incidents/status/new". Requests without the marker are left out of the
        // result.
        const qsizetype at = request.path.indexOf("web/incidents/");
        if (at >= 0)
            calls.append(QString::fromLatin1(request.method) + u' ' + request.path.mid(at));
    }
    return calls;
}

} // namespace

// QtTest pairs a slot with the one of the same name ending in _data and runs it once per row. Each
// run builds its own session, so no row sees the incidents, replies or counts of another.
class IncidentActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anActionSilencesTheAlarmBeforeItsRequest_data()
    {
        QTest::addColumn<IncidentAction>("action");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("done");

        // An invalid QVariant means that no canned reply is queued and the double answers from its
        // own state.
        const QVariant asServed;
        const QVariant refused = QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403));
        const QVariant broken = QVariant::fromValue(CannedReply::text(500, "down"));
        const QString take = "web/incidents/inc-1/take/work";
        const QString takeAll = "web/incidents/bulk-take/work";
        const QString complete = "web/incidents/inc-1/processing/complete";
        const QString completeAll = "web/incidents/bulk-processing/complete";
        QTest::newRow("take") << IncidentAction::take << take << asServed << true;
        QTest::newRow("take refused with 403") << IncidentAction::take << take << refused << false;
        // A refusal and a plain 500 are separate rows because both must end the same way: the
        // future gives false and no list is asked for again.
        QTest::newRow("complete refused with 403")
            << IncidentAction::complete << complete << refused << false;
        QTest::newRow("take failing") << IncidentAction::take << take << broken << false;
        QTest::newRow("take all") << IncidentAction::takeAll << takeAll << asServed << true;
        QTest::newRow("take all failing") << IncidentAction::takeAll << takeAll << broken << false;
        QTest::newRow("complete") << IncidentAction::complete << complete << asServed << true;
        QTest::newRow("complete failing")
            << IncidentAction::complete << complete << broken << false;
        QTest::newRow("complete all")
            << IncidentAction::completeAll << completeAll << asServed << true;
        QTest::newRow("complete all failing")
            << IncidentAction::completeAll << completeAll << broken << false;
    }
    // The order is checked from inside the stop: the alarm's hook counts the POST lines logged so
    // far, and that count must be 0. The same log must hold exactly one such line once the action
    // is over.
    void anActionSilencesTheAlarmBeforeItsRequest()
    {
        QFETCH(IncidentAction, action);
        QFETCH(QString, path);
        QFETCH(QVariant, reply);
        QFETCH(bool, done);
        MonitoringSession session;
        // A completion needs an incident in work. Taking it through the API leaves the alarm's
        // stop count at 0, which the comparison with 1 further down relies on, and clearing the
        // record removes this POST.
        if (!isTakeAction(action)) {
            QVERIFY(await(session.scope->read(incidentsApiProvider).takeIncidentIntoWork("inc-1")));
            session.service.server().clearReceived();
        }
        // Queued after the setup take and just before the action, for the very path the action
        // posts to.
        if (reply.isValid())
            session.service.server().enqueue("POST", "/api/v1/" + path, reply.value<CannedReply>());
        // The client writes each request to the log as it hands it to the network.
        LogRecorder log;
        const QString leaving = QStringLiteral("→ POST ") + session.service.address().toString();
        // Starts at -1 so that a hook that never ran cannot pass for one that ran before any
        // request, which gives 0.
        int leftAtStop = -1;
        session.alarm->onStop = [&] { leftAtStop = log.matching(leaving).size(); };

        const QFuture<bool> outcome = runIncidentAction(session, action);
        // At once, not once some answer is in.
        QCOMPARE(session.alarm->stops, 1);
        // The await only tells that the future finished. In the failing rows it must hold while
        // the result itself is false.
        QVERIFY(await(outcome));

        QCOMPARE(leftAtStop, 0);
        QCOMPARE(log.matching(leaving).size(), 1);
        QCOMPARE(session.sent(path, "POST"), 1);
        QCOMPARE(outcome.result(), done);
        // The lists are asked for again only after a request that went through.
        const QString reloaded = isTakeAction(action) ? kQueueNewPath : kQueueWorkPath;
        // Tests for more than zero because a successful action may ask for the same list twice,
        // once for the rows and once for the totals.
        QCOMPARE(session.sent(reloaded) > 0, done);
        if (!done) {
            // The session has loaded neither list before the action, so a failed one must leave
            // both states as they began: no rows, and an in-work state equal to a default one.
            QCOMPARE(session.queueState().items, QList<IncidentRow>{});
            QCOMPARE(session.inWorkState(), InWorkIncidentsState{});
        }
    }

    // Traces one take from end to end. The queue starts as inc-2, inc-1; taking inc-2 leaves
    // inc-1, and the counts become one in work and one new.
    void aTakeReloadsTheQueueThenBothTotals()
    {
        MonitoringSession session;
        QVERIFY(await(session.queue().reloadNewIncidents()));
        QCOMPARE(queueIds(session.queueState().items), (QStringList{"inc-2", "inc-1"}));
        // Drops the GET of the first reload, so that the four calls counted below all come from
        // the take.
        session.service.server().clearReceived();

        const QFuture<bool> outcome = session.queue().take("inc-2");
        QVERIFY(await(outcome));

        QVERIFY(outcome.result());
        QCOMPARE(queueIds(session.queueState().items), QStringList{"inc-1"});
        QCOMPARE(session.queueState().counts, (IncidentCounts{1, 1}));
        QStringList calls = incidentCallsReceived(session);
        // Read without polling: the take's future must not finish before both totals have been
        // asked for.
        QCOMPARE(calls.size(), 4);
        QCOMPARE(calls.mid(0, 2), (QStringList{"POST web/incidents/inc-2/take/work",
                                               "GET web/incidents/status/new"}));
        // The totals: both lists at once, in either order.
        QStringList totals = calls.mid(2);
        // The two requests for the totals may arrive either way round. Sorting puts "new" before
        // "work", as in the expected list.
        totals.sort();
        QCOMPARE(totals,
                 (QStringList{"GET web/incidents/status/new", "GET web/incidents/status/work"}));
        // The in-work list follows the live message, not the take.
        QCOMPARE(session.inWorkState(), InWorkIncidentsState{});
    }

    void completingOneReloadsTheInWorkList()
    {
        MonitoringSession session;
        QVERIFY(await(session.scope->read(incidentsApiProvider).takeIncidentIntoWork("inc-1")));
        QVERIFY(await(session.inWork().reloadInWorkIncidents()));
        // Waits for the totals of the starting state, one in work and one new, so that the change
        // to {0, 1} at the end can only come from the completion.
        QTRY_COMPARE(session.queueState().counts, (IncidentCounts{1, 1}));
        QCOMPARE(queueIds(session.inWorkState().items), QStringList{"inc-1"});

        const QFuture<bool> outcome = session.inWork().complete("inc-1", "7");
        QVERIFY(await(outcome));

        QVERIFY(outcome.result());
        const auto posted = session.service.requestsTo("web/incidents/inc-1/processing/complete");
        QCOMPARE(posted.size(), 1);
        // The body carries the cause id as a string and nothing else; the incident id travels in
        // the path.
        QCOMPARE(posted.first().json(), QJsonValue(QJsonObject{{"incidentCauseId", "7"}}));
        QVERIFY(session.inWorkState().items.isEmpty());
        QVERIFY(!session.inWorkState().loading);
        // The first count is of incidents in work and the second of new ones: inc-1 has left work,
        // inc-2 still waits. It is polled, so the totals may come in after the completion's future
        // has ended.
        QTRY_COMPARE(session.queueState().counts, (IncidentCounts{0, 1}));
    }

    // An empty expected cause marks the rows in which no completion may be posted.
    void finishingAllTakesTheFirstCauseOfTheDictionary_data()
    {
        QTest::addColumn<QJsonArray>("causes");
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<bool>("dictionaryFails");
        QTest::addColumn<QString>("cause");

        // The order matters here: "5" comes first, so it is the cause expected, although "7" is in
        // the dictionary too.
        const QJsonArray dictionary{QJsonObject{{"id", "5"}, {"name", "Drill"}},
                                    QJsonObject{{"id", "7"}, {"name", "Real alarm"}}};
        QTest::newRow("the dictionary is in already") << dictionary << true << false << "5";
        QTest::newRow("an empty dictionary is loaded first") << dictionary << false << false << "5";
        QTest::newRow("a dictionary that stays empty: nothing is sent")
            << QJsonArray{} << false << false << "";
        QTest::newRow("a dictionary that does not load: nothing is sent")
            << dictionary << false << true << "";
    }
    // Completing all gets no cause from its caller, so it has to find one in the dictionary,
    // loading that first if it is not in yet. With no cause to be had it returns false and sends
    // no POST.
    void finishingAllTakesTheFirstCauseOfTheDictionary()
    {
        QFETCH(QJsonArray, causes);
        QFETCH(bool, loadedBefore);
        QFETCH(bool, dictionaryFails);
        QFETCH(QString, cause);
        MonitoringSession session;
        session.incidents().setCauses(causes);
        QVERIFY(await(session.scope->read(incidentsApiProvider).takeAllIncidentsIntoWork()));
        // Loads the dictionary before the record is cleared, so that a request for it counted
        // later can only come from completeAll.
        if (loadedBefore)
            QVERIFY(await(session.queue().loadIncidentCausesOnce()));
        if (dictionaryFails)
            session.service.server().enqueue("GET", "/api/v1/" + kQueueCausesPath,
                                             CannedReply::text(500, "down"));
        session.service.server().clearReceived();

        const QFuture<bool> outcome = session.inWork().completeAll();
        QVERIFY(await(outcome));

        // The alarm stops in the rows that send no completion as well.
        QCOMPARE(session.alarm->stops, 1);
        QCOMPARE(outcome.result(), !cause.isEmpty());
        // None when the dictionary was loaded before, otherwise exactly one: an empty or failed
        // answer is not asked for again within the action.
        QCOMPARE(session.sent(kQueueCausesPath), loadedBefore ? 0 : 1);
        const auto posted = session.service.requestsTo("web/incidents/bulk-processing/complete");
        // Without a cause the double must still hold both incidents in work, and the in-work list
        // is not reloaded because nothing changed.
        if (cause.isEmpty()) {
            QVERIFY(posted.isEmpty());
            QCOMPARE(session.sent(kQueueWorkPath), 0);
            QCOMPARE(session.incidents().inWorkIncidents().size(), 2);
            return;
        }
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().json(), QJsonValue(QJsonObject{{"incidentCauseId", cause}}));
        QVERIFY(session.sent(kQueueWorkPath) > 0);
        QVERIFY(session.inWorkState().items.isEmpty());
    }
};

ZT_TEST_MAIN(IncidentActionsTest)

#include "IncidentActionsTest.moc"
