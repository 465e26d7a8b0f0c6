/*
 * Drives the dispatcher notifier through its life: start, periodic refresh, loss and return of the
 * socket, incoming frames, assignment, sign-out and company switch. Each test builds a Desk, which
 * signs a console in to a demo service, holds time still and keeps the sockets in memory. Time
 * moves when a test advances it, so timers can be checked to the millisecond, while replies still
 * have to be awaited. Effects are read from the dispatcher's state, and the number and order of
 * loads from the requests the demo server has recorded.
 */
#include "areas/dispatch/DispatcherNotifier.h"
#include "DispatcherTesting.h"
#include "FakeTeamLocations.h"
#include "api/session/AuthNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/company/CompanySwitchNotifier.h"
#include "areas/dispatch/TeamLocationsSocket.h"
#include "areas/dispatch/texts/DispatcherTexts.h"
#include "devserver/DemoDispatcher.h"
#include "devserver/DemoService.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDispatcher;

namespace dispatcher_notifier_test {

const QString kQueuePath = QStringLiteral("/api/v1/dispatcher/alarms/unassigned/");
const QString kActivePath = QStringLiteral("/api/v1/dispatcher/alarms/active/");

// A dispatcher of both demo companies, signed in without a second factor.
const QString kTwoCompanyDispatcher = QStringLiteral("dispatcher-both@zorvel.test");

// Copies the ordinary dispatcher's account and changes the login, the user id and the companies,
// so whatever is not set here stays as it is there. Desk hands this to the console as its prepare
// step, since the account must exist before anyone can sign in with it.
void addTwoCompanyDispatcher(ServiceDouble& service)
{
    auto dispatcher = *service.service().account(kDispatcher);
    dispatcher.login = kTwoCompanyDispatcher;
    dispatcher.userId = QStringLiteral("u-1107");
    dispatcher.companyIds = {QStringLiteral("c-100"), QStringLiteral("c-200")};
    service.service().addAccount(dispatcher);
}

// The router a company switch takes home: one page, no guard.
std::shared_ptr<RouteSetup> homeOnly()
{
    auto setup = std::make_shared<RouteSetup>();
    setup->table = {Route{QStringLiteral("/"), {}}};
    setup->guard = [](Ref&, std::function<void()>) -> Router::Redirect {
        return [](const Location&) -> std::optional<QString> { return std::nullopt; };
    };
    return setup;
}

// A console signed in with time standing still and the team-locations sockets in memory.
struct Desk
{
    explicit Desk(const QString& login = kDispatcher)
        : sockets(std::make_shared<FakeTeamLocations>()),
          console({.login = login,
                   .overrides = {teamLocationsSocketOpenerProvider.overrideWithValue(sockets),
                                 routeSetupProvider.overrideWithValue(homeOnly())},
                   .prepare = addTwoCompanyDispatcher,
                   .stillTime = true})
    {
        // The callback runs for other changes of the state too, so a status is noted only when it
        // differs from the one before. The list then reads as the path the link took, such as
        // connecting, connected.
        statuses = console.scope->listen(dispatcherProvider, [this](const DispatcherState& before,
                                                                    const DispatcherState& after) {
            if (before.linkStatus != after.linkStatus)
                links.append(enumName(after.linkStatus));
        });
    }

    // The notifier and the state are looked up at each call and not kept, so after a sign-out or a
    // company switch a test speaks to whatever the scope holds by then.
    DispatcherNotifier& dispatcher() { return console.scope->notifier(dispatcherProvider); }
    const DispatcherState& state() { return console.scope->read(dispatcherProvider); }
    DemoDispatcher& demo() { return console.service.service().dispatcher(); }
    FakeTime& time() { return *console.time; }

    // Starts the dispatcher and expects an open link by the time the start has finished. Demo
    // queues or tasks meant for the first load must be set before this call.
    void started()
    {
        QVERIFY(await(dispatcher().startDispatcher()));
        QCOMPARE(state().linkStatus, WsStatus::connected);
    }
    // How many requests reached the path (the raw path's start).
    int requestsTo(const QString& path)
    {
        int count = 0;
        for (const dev::ReceivedRequest& request : console.service.server().received())
            count += QString::fromUtf8(request.rawPath).startsWith(path) ? 1 : 0;
        return count;
    }
    QStringList requestOrder()
    {
        QStringList paths;
        for (const dev::ReceivedRequest& request : console.service.server().received()) {
            const QString path = QString::fromUtf8(request.rawPath);
            // Requests to other parts of the service are left out. Split at its slashes,
            // /api/v1/dispatcher/alarms/unassigned/ has an empty section 0, api as 1 and
            // unassigned as 5. For an assignment request, section 5 is the alarm's id.
            if (path.contains(u"/dispatcher/"))
                paths.append(path.section(u'/', 5, 5));
        }
        return paths;
    }
    // Lets the loads that a step started finish.
    bool settled()
    {
        // The second wait has a condition that cannot come true, so it is a short pause that has
        // to time out, and the comparison with false turns that into success. It is needed because
        // the state has flags for the queue load and the assignment, but none for the loads of
        // teams and tasks.
        return awaitUntil([this] { return !state().queueLoading && !state().autoAssigning; }) &&
               awaitUntil([] { return false; }, 50) == false;
    }

    // The order of these members matters. They are built from top to bottom, and the console's
    // overrides need sockets to exist. They are destroyed from bottom to top, so statuses goes
    // before links, which its callback appends to.
    std::shared_ptr<FakeTeamLocations> sockets;
    SignedIn console;
    QStringList links;
    Subscription statuses;
};

QStringList queueIds(const DispatcherState& state)
{
    QStringList ids;
    for (const DispatcherAlarm& alarm : state.queue)
        ids.append(alarm.id);
    return ids;
}

QString frameOf(const char* json)
{
    return QString::fromUtf8(json);
}

} // namespace dispatcher_notifier_test

using namespace dispatcher_notifier_test;

class DispatcherNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aStartLoadsTheCompanyConnectsAndRefreshesEveryEightSeconds()
    {
        Desk desk;
        desk.started();
        QCOMPARE(desk.state().companyId, kDispatchCompany);
        QVERIFY(!desk.state().queue.isEmpty());
        QVERIFY(!desk.state().teams.isEmpty());
        QVERIFY(!desk.state().assignments.isEmpty());
        // The fake socket opens at once, yet both steps are seen, so connecting is set as a state
        // of its own before the outcome is known.
        QCOMPARE(desk.links, (QStringList{"connecting", "connected"}));
        // The bare token of the session.
        QCOMPARE(desk.sockets->tokens,
                 QStringList{desk.console.scope->read(authProvider).session->accessToken});
        QVERIFY(!desk.sockets->tokens.first().startsWith(u"Bearer"));
        QCOMPARE(desk.requestsTo(kQueuePath), 1);
        // The start waited for the company's own load rather than ask for it again.
        QCOMPARE(desk.requestsTo(QStringLiteral("/api/v1/company/public-profile")), 1);

        // The first tick comes a whole period after the start.
        desk.time().advanceMs(DispatcherNotifier::refreshPeriodMs - 1);
        QVERIFY(desk.settled());
        QCOMPARE(desk.requestsTo(kQueuePath), 1);
        desk.time().advanceMs(1);
        QVERIFY(awaitUntil([&] { return desk.requestsTo(kQueuePath) == 2; }));
        // A third load after another full period shows that the timer repeats. The active tasks
        // are counted as well, because a tick loads them along with the queue.
        desk.time().advanceMs(DispatcherNotifier::refreshPeriodMs);
        QVERIFY(awaitUntil([&] { return desk.requestsTo(kQueuePath) == 3; }));
        QVERIFY(awaitUntil([&] { return desk.requestsTo(kActivePath) == 3; }));

        // A second start while the socket is open does nothing.
        QVERIFY(await(desk.dispatcher().startDispatcher()));
        // Still one stream, and the queue count below stays at 3: the second start neither
        // connects nor loads.
        QCOMPARE(desk.sockets->streams.size(), 1);
        QVERIFY(desk.settled());
        QCOMPARE(desk.requestsTo(kQueuePath), 3);
    }

    void theLinkComesBackFiveSecondsAfterALoss()
    {
        Desk desk;
        desk.started();
        desk.sockets->lose();
        QCOMPARE(desk.state().linkStatus, WsStatus::disconnected);
        // The console's side is closed and nothing more is heard from it.
        QVERIFY(desk.sockets->current().closed);
        QCOMPARE(desk.sockets->listeningCount(), 0);
        // The refresh does not depend on the socket, so the lists are kept up to date while the
        // link is down.
        QVERIFY(desk.dispatcher().refreshRunning());

        desk.time().advanceMs(DispatcherNotifier::reconnectDelayMs - 1);
        QCOMPARE(desk.sockets->streams.size(), 1);
        desk.time().advanceMs(1);
        QCOMPARE(desk.sockets->streams.size(), 2);
        QCOMPARE(desk.state().linkStatus, WsStatus::connected);
        // The loss and the second attempt both show in the path. A reconnect goes through
        // connecting again, just like the first start.
        QCOMPARE(desk.links, (QStringList{"connecting", "connected", "disconnected", "connecting",
                                          "connected"}));
        QCOMPARE(desk.sockets->listeningCount(), 1);

        // The refresh ticked on throughout: one at 8 s after the start.
        desk.time().advanceMs(DispatcherNotifier::refreshPeriodMs -
                              DispatcherNotifier::reconnectDelayMs);
        QVERIFY(awaitUntil([&] { return desk.requestsTo(kQueuePath) == 2; }));
    }

    void aSocketThatCannotOpenIsTriedAgainWithoutTellingTheToken()
    {
        Desk desk;
        desk.sockets->refusing = true;
        // The recorder has to stand before the start, since the token check at the end can speak
        // only for lines it has caught.
        LogRecorder log;
        // A refused socket does not make the start itself fail. It shows as a status, a log line
        // and a pending retry.
        QVERIFY(await(desk.dispatcher().startDispatcher()));
        QCOMPARE(desk.state().linkStatus, WsStatus::disconnected);
        QCOMPARE(log.matching(QStringLiteral("[GBR-WS] ошибка подключения: ")).size(), 1);
        QVERIFY(desk.dispatcher().reconnectPending());
        // The refresh runs even so.
        QVERIFY(desk.dispatcher().refreshRunning());

        desk.time().advanceMs(DispatcherNotifier::reconnectDelayMs);
        // The fake notes the token of a refused attempt too, so this counts attempts: the start
        // and one retry. The retry was refused as well, and the success after the next delay shows
        // that a failed retry arms another.
        QCOMPARE(desk.sockets->tokens.size(), 2);
        desk.sockets->refusing = false;
        desk.time().advanceMs(DispatcherNotifier::reconnectDelayMs);
        QCOMPARE(desk.state().linkStatus, WsStatus::connected);
        const QString token = desk.sockets->tokens.first();
        // All recorded lines are searched and not just the one about the failure, as the token
        // must not turn up in any of them.
        for (const QString& line : log.lines)
            QVERIFY2(!line.contains(token), qPrintable(line));
    }

    void aStartDuringThePendingReconnectOpensOneSocket()
    {
        Desk desk;
        desk.started();
        desk.sockets->lose();
        QVERIFY(desk.dispatcher().reconnectPending());
        // 2000 ms is well inside the reconnect delay, so the start below comes while the timer is
        // still waiting.
        desk.time().advanceMs(2000);
        QVERIFY(await(desk.dispatcher().startDispatcher()));
        QCOMPARE(desk.sockets->streams.size(), 2);
        QVERIFY(!desk.dispatcher().reconnectPending());
        // Twice the delay goes past the moment at which the old timer was due. Had the start left
        // it armed, a third stream would be open by now.
        desk.time().advanceMs(DispatcherNotifier::reconnectDelayMs * 2);
        QCOMPARE(desk.sockets->streams.size(), 2);
        QCOMPARE(desk.sockets->listeningCount(), 1);
    }

    void withoutATokenNothingConnectsOrRetries()
    {
        Desk desk;
        QVERIFY(await(desk.console.scope->notifier(authProvider).forceSignOut()));
        // The sign-out may itself have changed the status, so the list is emptied to show only
        // what the connect call does.
        desk.links.clear();
        desk.dispatcher().connectTeamLocationsSocket();
        QCOMPARE(desk.state().linkStatus, WsStatus::disconnected);
        // The attempt ends before the opener is asked for a socket. No retry is armed either, as
        // it would meet the same missing token.
        QVERIFY(desk.sockets->tokens.isEmpty());
        QVERIFY(!desk.dispatcher().reconnectPending());
        QVERIFY(desk.links.isEmpty());
    }

    void framesChangeOnlyWhatTheySay()
    {
        Desk desk;
        desk.started();
        QVERIFY(desk.settled());
        const DispatcherState before = desk.state();
        // Each of these must leave the state as it was: a pong, bare or quoted, an empty text,
        // JSON that is no object, a type that is unknown or not text, items that are no list, and
        // updates without two finite coordinates. The bad snapshot names company c-9, so a frame
        // is refused whole and does not change the company on its way out.
        for (const char* ignored :
             {"PONG", " \"PONG\" ", "", "[1, 2]", R"({"type": "PING"})", R"({"type": 7})",
              R"({"type": "GBR_LOCATIONS_SNAPSHOT", "companyId": "c-9", "items": {}})",
              R"({"type": "GBR_LOCATION_UPDATE", "coords": {"userId": "u", "latitude": 1}})",
              R"({"type": "GBR_LOCATION_UPDATE",
                  "coords": {"userId": "u", "latitude": "inf", "longitude": 1}})"})
            desk.sockets->push(frameOf(ignored));
        QCOMPARE(desk.state(), before);

        const int queueLoads = desk.requestsTo(kQueuePath);
        // Moves the clock off the time of the start, so receivedAtMs can match only if it is taken
        // when the frame arrives. The step is far too short to reach a refresh.
        desk.time().advanceMs(250);
        desk.sockets->push(frameOf(R"({"type": "GBR_LOCATIONS_SNAPSHOT", "items": [
            {"userId": "u-1", "latitude": 43.2, "longitude": 76.9},
            {"userId": 3099, "latitude": "43.3", "longitude": "76.8"}]})"));
        // The numeric id 3099 becomes text and sorts before u-1. Its coordinates came as text and
        // were accepted.
        QCOMPARE(desk.state().locations.keys(), (QStringList{"3099", "u-1"}));
        QCOMPARE(desk.state().locations.value("u-1").receivedAtMs, desk.time().nowMs());
        QCOMPARE(desk.state().companyId, kDispatchCompany);
        // Without a company the snapshot refreshes nothing.
        QVERIFY(desk.settled());
        QCOMPARE(desk.requestsTo(kQueuePath), queueLoads);

        desk.sockets->push(frameOf(R"({"type": "GBR_LOCATION_UPDATE",
            "coords": {"userId": "u-7", "latitude": 1, "longitude": 2}})"));
        // An update adds or changes one team and keeps the others, whereas a snapshot replaces the
        // whole set.
        QCOMPARE(desk.state().locations.keys(), (QStringList{"3099", "u-1", "u-7"}));

        // This frame brings no tasks with it. It is a signal to load the active list again, and
        // the queue is not loaded along with it.
        desk.sockets->push(frameOf(R"({"type": "GBR_TASKS_SNAPSHOT"})"));
        QVERIFY(awaitUntil([&] { return desk.requestsTo(kActivePath) == 2; }));
        QCOMPARE(desk.requestsTo(kQueuePath), queueLoads);

        // An empty snapshot clears every position; a company switches the lists to it.
        desk.sockets->push(frameOf(R"({"type": "GBR_LOCATIONS_SNAPSHOT", "companyId": "c-200",
                                       "items": []})"));
        QVERIFY(desk.state().locations.isEmpty());
        QCOMPARE(desk.state().companyId, QStringLiteral("c-200"));
        // The company at the end of the path makes this count only the loads for c-200, so earlier
        // loads for the first company do not blur it.
        QVERIFY(awaitUntil([&] { return desk.requestsTo(kQueuePath + "c-200") == 1; }));
    }

    void aFailedLoadKeepsItsListAndSaysSo_data()
    {
        QTest::addColumn<DemoDispatcher::Call>("call");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("logged");
        // Each row pairs the refused call with the text the user sees and the start of the line in
        // the log.
        QTest::newRow("queue") << DemoDispatcher::Call::queue << DispatcherTexts::queueLoadFailed()
                               << "[GBR-MAP] unassigned load failed: ";
        QTest::newRow("teams") << DemoDispatcher::Call::teams << DispatcherTexts::teamsLoadFailed()
                               << "[GBR-MAP] all gbr load failed: ";
        // Tasks have two sources. With the active list off they are read from the history, so the
        // history has to be refused as well before loading them fails.
        QTest::newRow("history behind a refused active list")
            << DemoDispatcher::Call::history << DispatcherTexts::assignmentsLoadFailed()
            << "[GBR-MAP] active tasks load failed: ";
    }
    void aFailedLoadKeepsItsListAndSaysSo()
    {
        QFETCH(DemoDispatcher::Call, call);
        QFETCH(QString, error);
        QFETCH(QString, logged);
        Desk desk;
        desk.started();
        QVERIFY(desk.settled());
        const DispatcherState loaded = desk.state();
        desk.demo().setRefusal(call, forbiddenReply());
        // Off for all rows, not just the last. In the queue and teams rows the history stands in
        // for the active list, so the refused call alone sets the error.
        desk.demo().setActiveListOn(false);
        LogRecorder log;
        QVERIFY(await(desk.dispatcher().refreshDispatcherData()));
        QCOMPARE(desk.state().error, std::optional(error));
        // The three lists are compared with their loaded contents: a failure must not empty its
        // own list or disturb the other two.
        QCOMPARE(desk.state().queue, loaded.queue);
        QCOMPARE(desk.state().teams, loaded.teams);
        QCOMPARE(desk.state().assignments, loaded.assignments);
        QVERIFY(!desk.state().queueLoading);
        QCOMPARE(log.matching(logged).size(), 1);
        // Lines and levels are kept side by side, so the index of the matching line also finds its
        // level.
        QCOMPARE(log.levels.at(log.lines.indexOf(log.matching(logged).first())),
                 AppLogger::Level::warning);

        // The error lasts until the next queue load begins.
        desk.demo().setRefusal(call, std::nullopt);
        desk.demo().setActiveListOn(true);
        // The future is deliberately not awaited yet. The error must be gone when the call
        // returns, before a reply can have come.
        QFuture<void> next = desk.dispatcher().loadAlarmQueue();
        QCOMPARE(desk.state().error, std::nullopt);
        QVERIFY(await(next));
    }

    // The state has one error field for all lists. A load of teams or tasks may therefore clear
    // only an error of its own, or a good load of one list would hide the failure of another. The
    // start of a queue load is the exception and clears whatever is there.
    void anErrorEndsWithItsOwnListsNextLoad()
    {
        Desk desk;
        desk.started();
        QVERIFY(desk.settled());
        desk.demo().setRefusal(DemoDispatcher::Call::teams, forbiddenReply());
        QVERIFY(await(desk.dispatcher().loadTeamGroups()));
        QCOMPARE(desk.state().error, std::optional(DispatcherTexts::teamsLoadFailed()));
        // Another list that loads says nothing about the teams.
        QVERIFY(await(desk.dispatcher().loadActiveAssignments()));
        QCOMPARE(desk.state().error, std::optional(DispatcherTexts::teamsLoadFailed()));
        desk.demo().setRefusal(DemoDispatcher::Call::teams, std::nullopt);
        QVERIFY(await(desk.dispatcher().loadTeamGroups()));
        QCOMPARE(desk.state().error, std::nullopt);

        // An assignment's failure lasts until the next queue load begins.
        desk.dispatcher().selectAlarm(desk.state().queue.first().id);
        desk.demo().setRefusal(DemoDispatcher::Call::autoAssign, forbiddenReply());
        QVERIFY(await(desk.dispatcher().autoAssignAlarm()));
        QCOMPARE(desk.state().error, std::optional(DispatcherTexts::autoAssignFailed()));
        QVERIFY(await(desk.dispatcher().loadTeamGroups()));
        QCOMPARE(desk.state().error, std::optional(DispatcherTexts::autoAssignFailed()));
        // The tick begins a queue load, so the error is gone at once. It is checked again after
        // the replies are in, to show that the refreshed lists do not bring it back.
        desk.time().advanceMs(DispatcherNotifier::refreshPeriodMs);
        QCOMPARE(desk.state().error, std::nullopt);
        QVERIFY(desk.settled());
        QCOMPARE(desk.state().error, std::nullopt);
    }

    void autoAssignGivesTheAlarmToTheTeamTheServiceNames()
    {
        Desk desk;
        // Set before the start so that the first load brings it. The second alarm is there to stay
        // behind, which shows that only the assigned one leaves the queue.
        desk.demo().setQueue(kDispatchCompany, jsonObjects(R"({"id": "a-1", "level": "HIGH",
                                                   "alarmLat": 43.25, "alarmLon": 76.95},
                                                  {"id": "a-2"})"));
        desk.started();
        QVERIFY(desk.settled());
        desk.dispatcher().selectAlarm(QStringLiteral("a-1"));
        // Selecting an alarm turns the map to the alarms tab by itself, which makes the later move
        // to the teams' tab visible.
        QCOMPARE(desk.state().mapTab, DispatcherMapTab::alarms);
        // Forgets the requests of the start, so the order below holds only what the assignment
        // sends.
        desk.console.service.server().clearReceived();

        QFuture<void> assigning = desk.dispatcher().autoAssignAlarm();
        // The flag is up before the call returns, without waiting for the service.
        QVERIFY(desk.state().autoAssigning);
        QVERIFY(await(assigning));
        QVERIFY(!desk.state().autoAssigning);
        // The request, then the queue, then the tasks.
        QCOMPARE(desk.requestOrder(), (QStringList{"a-1", "unassigned", "active"}));
        QCOMPARE(queueIds(desk.state()), QStringList{"a-2"});
        // The alarm left the queue, so it is no longer selected.
        QCOMPARE(desk.state().selectedAlarmId, std::nullopt);
        QCOMPARE(desk.state().mapTab, DispatcherMapTab::gbr);
        // Which team gets the alarm is the service's choice, so the test takes the id from the
        // state and follows it to the task, which must hold a-1.
        QVERIFY(desk.state().selectedTeamId);
        QVERIFY(desk.state().assignments.contains(*desk.state().selectedTeamId));
        QCOMPARE(desk.state().assignments.value(*desk.state().selectedTeamId).alarmId,
                 QStringLiteral("a-1"));
        QCOMPARE(desk.state().error, std::nullopt);
    }

    void autoAssignWithoutAnAlarmSendsNothing()
    {
        Desk desk;
        desk.started();
        QVERIFY(desk.settled());
        desk.console.service.server().clearReceived();
        // No alarm has been selected since the start, so the call finishes without a request and
        // leaves the flag down.
        QVERIFY(await(desk.dispatcher().autoAssignAlarm()));
        QVERIFY(!desk.state().autoAssigning);
        QVERIFY(desk.requestOrder().isEmpty());
    }

    void aRefusedOrEmptyAssignmentLeavesTheTeamsAlone_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("fails");
        QTest::newRow("403") << QVariant::fromValue(forbiddenReply()) << true;
        // The HTTP status is 200, but the code 5 in the body makes this a failure just like the
        // 403.
        QTest::newRow("an error code in a 200")
            << QVariant::fromValue(
                   CannedReply::envelope(QJsonValue::Undefined, 5, QStringLiteral("No"), 200))
            << true;
        // Having no free team is an answer and not a failure: the code is 0 and the team is null.
        // The HTML page below is treated the same way, as an answer that names no team.
        QTest::newRow("no team free")
            << QVariant::fromValue(CannedReply::json(
                   200, jsonValue(R"({"code": 0, "gbrUserId": null, "status": "NO_FREE_TEAM"})")))
            << false;
        QTest::newRow("an HTML page")
            << QVariant::fromValue(CannedReply::text(200, "<html></html>", "text/html")) << false;
    }
    void aRefusedOrEmptyAssignmentLeavesTheTeamsAlone()
    {
        QFETCH(QVariant, reply);
        QFETCH(bool, fails);
        Desk desk;
        desk.started();
        QVERIFY(desk.settled());
        const QString alarm = desk.state().queue.first().id;
        desk.dispatcher().selectAlarm(alarm);
        // A team picked beforehand makes a selection that is wrongly cleared or replaced show up.
        // Picking it leaves the map on the alarms tab, as the check further down relies on.
        desk.dispatcher().selectTeam(QStringLiteral("u-3002"));
        desk.demo().setRefusal(DemoDispatcher::Call::autoAssign, reply.value<CannedReply>());
        desk.console.service.server().clearReceived();
        LogRecorder log;
        QVERIFY(await(desk.dispatcher().autoAssignAlarm()));
        QVERIFY(!desk.state().autoAssigning);
        QCOMPARE(desk.state().selectedTeamId, std::optional<QString>("u-3002"));
        QCOMPARE(desk.state().mapTab, DispatcherMapTab::alarms);
        // The alarm was not given to a team, so it is still in the queue after a reload and its
        // selection holds.
        QCOMPARE(desk.state().selectedAlarmId, std::optional(alarm));
        QCOMPARE(log.matching(QStringLiteral("[GBR-MAP] auto assign failed: ")).size(),
                 fails ? 1 : 0);
        QCOMPARE(desk.state().error,
                 fails ? std::optional(DispatcherTexts::autoAssignFailed()) : std::nullopt);
        // A failed request reloads nothing; an answer without a team reloads both lists.
        QCOMPARE(desk.requestOrder(),
                 fails ? QStringList{alarm} : (QStringList{alarm, "unassigned", "active"}));
    }

    void theLaterTaskOfOneTeamWins()
    {
        Desk desk;
        // Team u-1 appears twice, with a-1 first and a-3 last. Assignments are keyed by team, so
        // three tasks leave two entries and the last one read for u-1 stays.
        desk.demo().setTasks(kDispatchCompany,
                             jsonObjects(R"({"gbrUserId": "u-1", "alarmId": "a-1"},
                                                  {"gbrUserId": "u-2", "alarmId": "a-2"},
                                                  {"gbrUserId": "u-1", "alarmId": "a-3"})"));
        desk.started();
        QVERIFY(desk.settled());
        QCOMPARE(desk.state().assignments.keys(), (QStringList{"u-1", "u-2"}));
        QCOMPARE(desk.state().assignments.value("u-1").alarmId, QStringLiteral("a-3"));
    }

    void selectionAndTabs()
    {
        Desk desk;
        desk.dispatcher().setGbrTab(DispatcherGbrTab::offline);
        desk.dispatcher().selectAlarm(QStringLiteral("a-1"));
        desk.dispatcher().selectTeam(QStringLiteral("u-1"));
        // Has to come after selectAlarm, which sets the alarms tab itself. None of these choices
        // needs a started dispatcher.
        desk.dispatcher().setMapTab(DispatcherMapTab::gbr);
        QCOMPARE(desk.state().gbrTab, DispatcherGbrTab::offline);
        QCOMPARE(desk.state().selectedAlarmId, std::optional<QString>("a-1"));
        QCOMPARE(desk.state().selectedTeamId, std::optional<QString>("u-1"));
        QCOMPARE(desk.state().mapTab, DispatcherMapTab::gbr);
    }

    void aSignOutClosesTheSocketAndStopsBothTimers()
    {
        Desk desk;
        desk.started();
        // A loss and a reconnect come first, so the sign-out has to close the second socket and
        // not just the one from the start.
        desk.sockets->lose();
        desk.time().advanceMs(DispatcherNotifier::reconnectDelayMs);
        QCOMPARE(desk.sockets->streams.size(), 2);
        QVERIFY(await(desk.console.scope->notifier(authProvider).forceSignOut()));
        QVERIFY(desk.sockets->current().closed);
        QCOMPARE(desk.sockets->listeningCount(), 0);
        desk.console.service.server().clearReceived();
        // A loss reported after the sign-out must not arm a retry. The 60 s that follow would hold
        // seven refreshes at 8 s and twelve reconnects at 5 s, so a timer left running would be
        // noticed.
        desk.sockets->lose();
        desk.time().advanceMs(60'000);
        QVERIFY(desk.settled());
        QCOMPARE(desk.sockets->streams.size(), 2);
        QVERIFY(desk.requestOrder().isEmpty());
        // What comes back is the first state.
        QCOMPARE(desk.state(), DispatcherState{});
    }

    void aCompanySwitchStartsTheNewDispatcherWhenTheLinkWasInUse_data()
    {
        QTest::addColumn<bool>("inUse");
        QTest::newRow("connected") << true;
        QTest::newRow("never started") << false;
    }
    void aCompanySwitchStartsTheNewDispatcherWhenTheLinkWasInUse()
    {
        QFETCH(bool, inUse);
        Desk desk(kTwoCompanyDispatcher);
        if (inUse)
            desk.started();
        // Taken before the switch: 1 if the link was in use and 0 if it was not. In the second
        // case there is no old stream to check.
        const int opened = int(desk.sockets->streams.size());
        CompanyOption other;
        other.companyId = QStringLiteral("c-200");
        QFuture<bool> switched =
            desk.console.scope->notifier(companySwitchProvider).switchToCompany(other);
        QVERIFY(await(switched));
        QVERIFY(switched.result());
        if (opened)
            QVERIFY(desk.sockets->streams.first()->closed);
        if (!inUse) {
            // Gives a dispatcher that was wrongly started the time to show itself before the
            // checks that nothing happened.
            QVERIFY(desk.settled());
            QVERIFY(desk.sockets->streams.isEmpty());
            QCOMPARE(desk.state().linkStatus, WsStatus::disconnected);
            QVERIFY(!desk.dispatcher().refreshRunning());
            return;
        }
        // The test does not call startDispatcher again. The switch itself has to start the
        // dispatcher for the new company.
        QVERIFY(awaitUntil([&] { return desk.state().companyId == u"c-200"; }));
        QVERIFY(awaitUntil([&] { return !desk.state().teams.isEmpty(); }));
        // The first team must be the one of c-200, so the list was loaded anew and not carried
        // over.
        QCOMPARE(desk.state().teams.first().userId, QStringLiteral("u-4001"));
        // The teams and the new stream arrive by separate events; under load
        // either may come first.
        QTRY_COMPARE(desk.sockets->streams.size(), 2);
        // Two streams have been opened and one is listened to, so the old stream was let go and
        // its frames cannot reach the new state.
        QTRY_COMPARE(desk.sockets->listeningCount(), 1);
        QTRY_COMPARE(desk.state().linkStatus, WsStatus::connected);
        QVERIFY(desk.dispatcher().refreshRunning());
    }
};

ZT_TEST_MAIN(DispatcherNotifierTest)
#include "DispatcherNotifierTest.moc"
