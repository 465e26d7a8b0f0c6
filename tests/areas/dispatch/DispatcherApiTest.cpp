/*
 * Runs DispatcherApi against a demo service and checks both what it reads and what it sends. A
 * test builds a signed-in desk with known lists, scripts the dispatcher double or queues one
 * canned reply, calls the api and waits for the future. Lists are flattened to strings and
 * compared whole; failures are told apart by their type. Where the request itself matters, the
 * test looks it up among those the server recorded. The script has to be in place before the call
 * it is meant for.
 */
#include "areas/dispatch/DispatcherApi.h"
#include "DispatcherTesting.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpFailure.h"
#include "areas/dispatch/AlarmAssignment.h"
#include "areas/dispatch/DispatcherAlarm.h"
#include "areas/dispatch/DispatcherTeam.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include "devserver/DemoDispatcher.h"
#include "devserver/DemoService.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDispatcher;

namespace dispatcher_api_test {

// Ends in a slash, so a test appends the rest of the path directly, both to queue a reply and to
// find a request.
const QString kApi = QStringLiteral("/api/v1/dispatcher/alarms/");

// The dispatcher of the demo company signed in, with the lists the test gives.
struct DispatcherDesk : SignedIn
{
    // The base signs in first; only then are the lists filled and the recorded requests dropped.
    DispatcherDesk() : SignedIn({.login = kDispatcher})
    {
        // The second alarm has a number for its id and its address under hubAddress, and is still
        // expected as "2|Абая, 1". The first has no address and reads "a-1|".
        desk().setQueue(kDispatchCompany, jsonObjects(R"({"id": "a-1", "level": "HIGH"},
                                             {"id": 2, "hubAddress": "Абая, 1"})"));
        // Two spellings of one team: the id under userId or id, the name under fullName or
        // userName. The third has neither id key, so it must drop out.
        desk().setTeams(kDispatchCompany, jsonList(R"({"userId": "u-1", "fullName": "Беркут"},
                                              {"id": "u-2", "userName": "Сокол"},
                                              {"fullName": "no id"})"));
        // The first task has the usual keys. The second names no team and must drop out. The third
        // gives its team as assignedGbrUserId and its alarm as id, and is expected as
        // "u-2|a-7|DONE".
        desk().setTasks(kDispatchCompany, jsonObjects(R"({"gbrUserId": "u-1", "alarmId": "a-9",
                                              "status": "IN_PROGRESS"},
                                             {"alarmId": "a-8", "status": "ASSIGNED"},
                                             {"assignedGbrUserId": "u-2", "id": "a-7",
                                              "status": "DONE"})"));
        // These show up only when the history is read. Of the three, a-4 alone passes the status
        // filter: COMPLETED is not among the kept codes, and "assigned" differs in case.
        desk().setFinishedTasks(kDispatchCompany,
                                jsonObjects(R"({"gbrUserId": "u-3", "alarmId": "a-6",
                                                      "status": "COMPLETED"},
                                                     {"gbrUserId": "u-4", "alarmId": "a-5",
                                                      "status": "assigned"},
                                                     {"gbrUserId": "u-5", "alarmId": "a-4",
                                                      "status": "RECOMMENDED"})"));
        // Whatever was recorded up to here is dropped, so lastTo answers for the test's own calls
        // and "nothing was sent" can be checked.
        service.server().clearReceived();
    }

    DemoDispatcher& desk() { return service.service().dispatcher(); }
    DispatcherApi& api() { return scope->read(dispatcherApiProvider); }
    // The request to the path, as it came over the wire; none when it never came.
    std::optional<dev::ReceivedRequest> lastTo(const QString& rawPathStart)
    {
        // Walks from the newest request to the oldest, so a repeated call gives its latest
        // request. The path is compared still percent-encoded, and only by its start.
        const QList<dev::ReceivedRequest>& all = service.server().received();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (QString::fromUtf8(it->rawPath).startsWith(rawPathStart))
                return *it;
        }
        return std::nullopt;
    }
};

// The list a call gave; an empty one when it failed, which the expected lists never are.
template <class T> T listOf(QFuture<T> future)
{
    // result() blocks on a future that has not finished, so it is asked only once await has given
    // true.
    if (!await(future))
        return {};
    try {
        // result() rethrows the failure the future holds. Caught here, it shows up as a mismatch
        // against the expected list instead of an exception leaving the test slot.
        return future.result();
    } catch (...) {
        return {};
    }
}

// One string per alarm lets a single compare check the count, the order and the fields together. A
// missing address leaves a bare bar at the end.
QStringList alarmIds(const QList<DispatcherAlarm>& alarms)
{
    QStringList out;
    for (const DispatcherAlarm& alarm : alarms)
        out.append(alarm.id + u'|' + alarm.address);
    return out;
}

// The user id comes first, then the name that was picked from whichever key had it.
QStringList teamIds(const QList<DispatcherTeam>& teams)
{
    QStringList out;
    for (const DispatcherTeam& team : teams)
        out.append(team.userId + u'|' + team.name);
    return out;
}

// The status is written as it was read, without changing its case, so the compare also shows that
// the code came through untouched.
QStringList taskIds(const QList<AlarmAssignment>& tasks)
{
    QStringList out;
    for (const AlarmAssignment& task : tasks)
        out.append(task.gbrUserId + u'|' + task.alarmId + u'|' + task.status);
    return out;
}

} // namespace dispatcher_api_test

using namespace dispatcher_api_test;

// Qt Test runs a slot once for each row of the slot with the same name plus _data. The tests build
// a new desk on every run, so a script set for one row does not reach the next.
class DispatcherApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows differ only in how the reply wraps the list, down to a list two objects deep; the
    // expected lists are the same for all of them.
    void theListsReadInEveryShape_data()
    {
        QTest::addColumn<DemoDispatcher::Shape>("shape");
        QTest::newRow("bare array") << DemoDispatcher::Shape::bareArray;
        QTest::newRow("content") << DemoDispatcher::Shape::content;
        QTest::newRow("data") << DemoDispatcher::Shape::data;
        QTest::newRow("items") << DemoDispatcher::Shape::items;
        QTest::newRow("alarms") << DemoDispatcher::Shape::alarms;
        QTest::newRow("data holding content") << DemoDispatcher::Shape::dataContent;
        QTest::newRow("data holding data") << DemoDispatcher::Shape::dataData;
    }
    void theListsReadInEveryShape()
    {
        QFETCH(DemoDispatcher::Shape, shape);
        DispatcherDesk desk;
        // One row covers three calls, so all three get the shape before the first of them is made.
        for (DemoDispatcher::Call call : {DemoDispatcher::Call::queue, DemoDispatcher::Call::teams,
                                          DemoDispatcher::Call::active})
            desk.desk().setShape(call, shape);
        // Every alarm stays; teams without a user id and tasks without a team or alarm go.
        QCOMPARE(alarmIds(listOf(desk.api().fetchUnassignedAlarms(kDispatchCompany))),
                 (QStringList{"a-1|", "2|Абая, 1"}));
        QCOMPARE(teamIds(listOf(desk.api().fetchActiveTeams(kDispatchCompany))),
                 (QStringList{"u-1|Беркут", "u-2|Сокол"}));
        // The active list keeps any status.
        QCOMPARE(taskIds(listOf(desk.api().fetchActiveAlarms(kDispatchCompany))),
                 (QStringList{"u-1|a-9|IN_PROGRESS", "u-2|a-7|DONE"}));
    }

    // An empty QVariant means there is no reply to plant: that row turns the active call off in
    // the double instead.
    void theHistoryStandsInForARefusedActiveList_data()
    {
        QTest::addColumn<QVariant>("active");
        QTest::newRow("404, the service without the call") << QVariant();
        QTest::newRow("403") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, QStringLiteral("Forbidden"), 403));
        // A redirect without a body counts as a refusal too, and leads to the history rather than
        // to a failure.
        QTest::newRow("302 without a body")
            << QVariant::fromValue(CannedReply::text(302, QByteArray()));
    }
    // The history answers with running and finished tasks together. From the desk's six, a-8 goes
    // for want of a team, a-7 (DONE), a-6 (COMPLETED) and a-5 ("assigned") go for their status,
    // and a-9 and a-4 stay.
    void theHistoryStandsInForARefusedActiveList()
    {
        QFETCH(QVariant, active);
        DispatcherDesk desk;
        if (active.isValid())
            desk.desk().setRefusal(DemoDispatcher::Call::active, active.value<CannedReply>());
        else
            desk.desk().setActiveListOn(false);
        // Only the four task codes, compared exactly, in the service's order.
        QCOMPARE(taskIds(listOf(desk.api().fetchActiveAlarms(kDispatchCompany))),
                 (QStringList{"u-1|a-9|IN_PROGRESS", "u-5|a-4|RECOMMENDED"}));
        const auto history = desk.lastTo(kApi + QStringLiteral("history/c-100"));
        // Leaves the slot when no such request came, so the optional is not read while empty.
        QVERIFY(history);
        QCOMPARE(history->query.queryItemValue(QStringLiteral("size")), QStringLiteral("100"));
    }

    // Every row has to end in an HttpFailure. An empty list would tell the dispatcher that nothing
    // is waiting when in truth nothing is known.
    void aRefusedListFailsRatherThanReadingEmpty_data()
    {
        QTest::addColumn<DemoDispatcher::Call>("call");
        QTest::addColumn<QVariant>("reply");
        const QVariant forbidden = QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, QStringLiteral("Forbidden"), 403));
        // The body is a valid empty list, so a reader that looked at it before the status would
        // report an empty queue.
        const QVariant gone = QVariant::fromValue(CannedReply::json(404, QJsonArray{}));
        QTest::newRow("queue 403") << DemoDispatcher::Call::queue << forbidden;
        QTest::newRow("queue 404 with a list") << DemoDispatcher::Call::queue << gone;
        QTest::newRow("teams 403") << DemoDispatcher::Call::teams << forbidden;
        // With the active list off, the history is the last source; refused as well, it leaves
        // nothing to stand in.
        QTest::newRow("history 403") << DemoDispatcher::Call::history << forbidden;
        QTest::newRow("queue 500") << DemoDispatcher::Call::queue
                                   << QVariant::fromValue(CannedReply::json(500, QJsonObject{}));
    }
    void aRefusedListFailsRatherThanReadingEmpty()
    {
        QFETCH(DemoDispatcher::Call, call);
        QFETCH(QVariant, reply);
        DispatcherDesk desk;
        desk.desk().setRefusal(call, reply.value<CannedReply>());
        // Needed for the history row: fetchActiveAlarms turns to the history only after the active
        // list is refused.
        desk.desk().setActiveListOn(false);
        // The three calls give futures of different types. The empty continuation drops the value,
        // so one variable can hold whichever call the row makes.
        QFuture<void> done;
        switch (call) {
        case DemoDispatcher::Call::queue:
            done = desk.api().fetchUnassignedAlarms(kDispatchCompany).then([](auto) {});
            break;
        case DemoDispatcher::Call::teams:
            done = desk.api().fetchActiveTeams(kDispatchCompany).then([](auto) {});
            break;
        // Takes the history row: the history is reached through fetchActiveAlarms.
        default:
            done = desk.api().fetchActiveAlarms(kDispatchCompany).then([](auto) {});
        }
        QVERIFY(await(done));
        QVERIFY(failureOf<HttpFailure>(done));
    }

    // Each row holds the end of the path, which both places the canned reply and picks the call to
    // make.
    void anElementThatIsNoObjectFailsItsList_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("queue") << "unassigned/c-100";
        QTest::newRow("teams") << "gbrs/c-100/active";
        QTest::newRow("tasks") << "active/c-100";
    }
    void anElementThatIsNoObjectFailsItsList()
    {
        QFETCH(QString, path);
        DispatcherDesk desk;
        // The first element carries the keys of all three readers: id for an alarm, userId for a
        // team, gbrUserId with alarmId for a task. That leaves the text "a-2" as the one thing
        // that can fail the list.
        desk.service.server().enqueue(
            "GET", kApi + path,
            CannedReply::json(200, jsonValue(R"({"data": [{"id": "a-1", "userId": "u-1",
                                                           "gbrUserId": "u-1", "alarmId": "a"},
                                                          "a-2"]})")));
        QFuture<void> done;
        if (path.startsWith(u"unassigned"))
            done = desk.api().fetchUnassignedAlarms(kDispatchCompany).then([](auto) {});
        else if (path.startsWith(u"gbrs"))
            done = desk.api().fetchActiveTeams(kDispatchCompany).then([](auto) {});
        else
            done = desk.api().fetchActiveAlarms(kDispatchCompany).then([](auto) {});
        QVERIFY(await(done));
        // A bad element fails the whole list, unlike a team without an id, which is only left out.
        // For the tasks row it also shows that a malformed active list does not fall back to the
        // history, which would have answered here.
        QVERIFY(failureOf<JsonShapeFailure>(done));
    }

    void anAutomaticAssignmentIsATaskOnlyWhenTheServiceGaveOne_data()
    {
        QTest::addColumn<QVariant>("reply");
        // "gbrUserId|alarmId|status", "none" without a task, "fails" for a failure.
        QTest::addColumn<QString>("outcome");
        // The task's fields lie beside a code of 0, with no data object around them; 0 is not
        // taken for an error.
        QTest::newRow("the task at the top level")
            << QVariant::fromValue(CannedReply::json(
                   200, jsonValue(R"({"code": 0, "gbrUserId": "u-1", "alarmId": "a-1",
                                      "status": "ASSIGNED"})")))
            << "u-1|a-1|ASSIGNED";
        // A null team reads as an empty id and the task is still given, though the active list
        // would drop one like it. The caller needs it to see the status NO_FREE_TEAM.
        QTest::newRow("an object without a team: a task without a team")
            << QVariant::fromValue(CannedReply::json(
                   200, jsonValue(R"({"gbrUserId": null, "status": "NO_FREE_TEAM"})")))
            << "|a-1|NO_FREE_TEAM";
        QTest::newRow("an array") << QVariant::fromValue(CannedReply::json(200, QJsonArray{}))
                                  << "none";
        QTest::newRow("a text") << QVariant::fromValue(CannedReply::json(200, QStringLiteral("ok")))
                                << "none";
        QTest::newRow("an HTML page") << QVariant::fromValue(CannedReply::text(
                                             200, "<html><body>OK</body></html>", "text/html"))
                                      << "none";
        QTest::newRow("403") << QVariant::fromValue(CannedReply::envelope(
                                    QJsonValue::Undefined, 403, QStringLiteral("Forbidden"), 403))
                             << "fails";
        // The second argument is the code in the body and the last is the HTTP status, so here
        // only the body says that the call failed.
        QTest::newRow("an error code in a 200")
            << QVariant::fromValue(
                   CannedReply::envelope(QJsonValue::Undefined, 5, QStringLiteral("Refused"), 200))
            << "fails";
        // The body would read as a task for u-1; the status 409 must win over it.
        QTest::newRow("409 already assigned")
            << QVariant::fromValue(
                   CannedReply::json(409, jsonValue(R"({"gbrUserId": "u-1", "alarmId": "a-1"})")))
            << "fails";
    }
    void anAutomaticAssignmentIsATaskOnlyWhenTheServiceGaveOne()
    {
        QFETCH(QVariant, reply);
        QFETCH(QString, outcome);
        DispatcherDesk desk;
        // setRefusal plants any canned reply, so it serves the 200 rows as well as the refusals.
        desk.desk().setRefusal(DemoDispatcher::Call::autoAssign, reply.value<CannedReply>());
        QFuture<std::optional<AlarmAssignment>> done =
            desk.api().requestAutoAssign(QStringLiteral("a-1"));
        QVERIFY(await(done));
        QString read;
        try {
            // Rethrows the failure of a refused call. Only HttpFailure is caught below, so a
            // failure of another type does not pass for the expected "fails".
            const std::optional<AlarmAssignment> task = done.result();
            // The alarm's id falls back to "id", which none of these answers has.
            read = task ? task->gbrUserId + u'|' + QStringLiteral("a-1") + u'|' + task->status
                        : QStringLiteral("none");
            // The "a-1" inside the read string is written by the test, so the alarm id is checked
            // separately here: "a-1" for the full task, empty for the one without a team.
            if (task && outcome != u"none")
                QCOMPARE(task->alarmId, outcome.contains(u"NO_FREE") ? QString() : "a-1");
        } catch (const HttpFailure&) {
            read = QStringLiteral("fails");
        }
        QCOMPARE(read, outcome);
        // The request is checked for the failing rows too, since the reply has no bearing on what
        // was sent.
        const auto sent = desk.lastTo(kApi + QStringLiteral("a-1/auto-assign"));
        QVERIFY(sent);
        QCOMPARE(sent->method, QByteArray("POST"));
        QCOMPARE(sent->query.queryItemValue(QStringLiteral("topK")), QStringLiteral("3"));
        QCOMPARE(sent->query.queryItemValue(QStringLiteral("useMatrix")), QStringLiteral("false"));
        // Both settings travel in the query, so the POST has no body.
        QVERIFY(sent->body.isEmpty());
    }

    void anIdTravelsAsOnePathSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("rawPath");
        QTest::newRow("a slash") << "c/100"
                                 << "/api/v1/dispatcher/alarms/unassigned/c%2F100";
        // The question mark becomes %3F and the hash %23, so "c?1#2" ends as "c%3F1%232"; the last
        // 2 is the id's own digit. Left bare, they would start a query and a fragment and cut the
        // id short.
        QTest::newRow("a question mark and a hash")
            << "c?1#2"
            << "/api/v1/dispatcher/alarms/unassigned/c%3F1%232";
        // Only the slash is encoded. "..%2Fx" is then one segment with an ordinary name, not a
        // step up.
        QTest::newRow("a climb inside") << "../x"
                                        << "/api/v1/dispatcher/alarms/unassigned/..%2Fx";
    }
    void anIdTravelsAsOnePathSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, rawPath);
        DispatcherDesk desk;
        // Another company's: the double refuses it, but it came as one segment.
        QFuture<QList<DispatcherAlarm>> done = desk.api().fetchUnassignedAlarms(id);
        QVERIFY(await(done));
        // A shorter start than kApi, so a request that left the alarms path is still found and
        // shown in the mismatch.
        const auto sent = desk.lastTo(QStringLiteral("/api/v1/dispatcher/"));
        QVERIFY(sent);
        QCOMPARE(QString::fromUtf8(sent->rawPath), rawPath);
    }

    // These two have no character that needs encoding, so escaping cannot make them harmless as a
    // segment; they have to be refused before sending.
    void anIdThatIsADotSegmentIsNeverSent_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("..") << "..";
        QTest::newRow(".") << ".";
    }
    void anIdThatIsADotSegmentIsNeverSent()
    {
        QFETCH(QString, id);
        DispatcherDesk desk;
        // Decoded on the way, ".." would climb to another call of the service.
        QFuture<std::optional<AlarmAssignment>> assign = desk.api().requestAutoAssign(id);
        // The two calls place the id in different paths, and both have to refuse it with an
        // HttpFailure even though no reply ever came.
        QFuture<QList<DispatcherTeam>> teams = desk.api().fetchActiveTeams(id);
        QVERIFY(await(assign) && await(teams));
        QVERIFY(failureOf<HttpFailure>(assign));
        QVERIFY(failureOf<HttpFailure>(teams));
        // Holds only because the desk cleared the recorded requests when it was built.
        QVERIFY(!desk.lastTo(QStringLiteral("/api/v1/dispatcher")));
    }
};

// The moc include that follows must stay: a Q_OBJECT class declared in a .cpp file needs its
// generated code in the same unit.
ZT_TEST_MAIN(DispatcherApiTest)
#include "DispatcherApiTest.moc"
