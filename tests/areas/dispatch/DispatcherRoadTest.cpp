/*
 * Runs a signed-in console's dispatcher over its real team-locations socket against a service
 * double, from the start of the stream to the sign-out. Each test builds a Road, sets the double's
 * channel up where it needs to, starts the dispatcher and compares two views: what the channel saw
 * and what the dispatcher's state says. Work that crosses the socket is awaited with awaitUntil,
 * while timers run only when the test calls advanceMs. So a test first waits for the event that
 * sets a timer going, and moves the clock after that.
 */
#include "DispatcherTesting.h"
#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocketFactory.h"
#include "api/session/AuthNotifier.h"
#include "areas/dispatch/DispatcherNotifier.h"
#include "areas/dispatch/TeamLocationsSocket.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoDispatcher.h"
#include "devserver/DemoService.h"
#include "devserver/DemoTeamLocations.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;
using dev::AlertsChannel;
using dev::DemoTeamLocations;

namespace dispatcher_road_test {

// The dispatcher of the demo company on the double, with its real team-locations socket; the
// console's clock stands still until the test moves it.
struct Road
{
    // prepare alters the double early enough to shape the sign-in itself: a token set there is
    // already the session's token when the constructor returns.
    explicit Road(std::function<void(ServiceDouble&)> prepare = {})
        : console({.login = kDispatcher, .prepare = std::move(prepare), .stillTime = true})
    {
    }

    DispatcherNotifier& dispatcher() { return console.scope->notifier(dispatcherProvider); }
    const DispatcherState& state() { return console.scope->read(dispatcherProvider); }
    DemoTeamLocations& locations() { return console.service.service().teamLocations(); }
    AlertsChannel& channel() { return locations().channel(); }
    FakeTime& time() { return *console.time; }
    // Reads the session at the moment of the call, so the answer follows a sign-in or sign-out;
    // without a session it is an empty string.
    QString token()
    {
        const auto& session = console.scope->read(authProvider).session;
        return session ? session->accessToken : QString();
    }
    // Counts over everything the double has received, so the number only means something against
    // an earlier count or a known start.
    int queueLoads()
    {
        int count = 0;
        for (const dev::ReceivedRequest& request : console.service.server().received())
            count += request.path.contains(u"/dispatcher/alarms/unassigned/") ? 1 : 0;
        return count;
    }
    // Open on the double and its snapshot in the state.
    bool linked(int handshakes)
    {
        // handshakes is the total since the Road was built, not the number open now: after one
        // reconnect the caller asks for 2. The six positions are those of the five teams with a
        // record and of crew 3099, which has none.
        return awaitUntil([&] {
            return channel().handshakes().size() == handshakes && channel().openCount() == 1 &&
                   state().linkStatus == WsStatus::connected && state().locations.size() == 6;
        });
    }

    SignedIn console;
};

QString updateOf(const QString& userId, double latitude, double longitude)
{
    return DemoTeamLocations::updateFrame(QJsonObject{{QStringLiteral("userId"), userId},
                                                      {QStringLiteral("latitude"), latitude},
                                                      {QStringLiteral("longitude"), longitude}});
}

} // namespace dispatcher_road_test

using namespace dispatcher_road_test;

class DispatcherRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDispatcherFollowsTheTeamsAndHasAnAlarmAssigned()
    {
        // One scenario in which later steps build on earlier ones, such as the handshake totals
        // and the loaded queue, so steps can't be reordered freely.
        Road road;
        LogRecorder log;
        QVERIFY(await(road.dispatcher().startDispatcher()));
        QVERIFY(road.linked(1));
        // The lists are there, and the snapshot drew every team, the crew without a record too.
        QCOMPARE(road.state().companyId, kDispatchCompany);
        QVERIFY(!road.state().queue.isEmpty());
        QCOMPARE(road.state().teams.size(), 5);
        QVERIFY(road.state().locations.contains(QStringLiteral("3099")));
        // The token reached the double as the session holds it.
        QCOMPARE(road.channel().handshakes().first().query.queryItemValue(QStringLiteral("token"),
                                                                          QUrl::FullyDecoded),
                 road.token());

        // The refresh: 8 s on. Before it, the start's load and the one the snapshot's company
        // asked for.
        QVERIFY(awaitUntil([&] { return road.queueLoads() == 2; }));
        // The base for the refresh check. The clock has not moved since the start, so the load
        // awaited next is the one that the passed period brings.
        const int loads = road.queueLoads();
        road.time().advanceMs(DispatcherNotifier::refreshPeriodMs);
        QVERIFY(awaitUntil([&] { return road.queueLoads() == loads + 1; }));

        // An update moves a team.
        road.channel().push(updateOf(QStringLiteral("u-3001"), 43.3, 76.99));
        // Waits on the longitude alone and compares it exactly: 76.99 goes out as JSON and has to
        // come back as the same double.
        QVERIFY(awaitUntil([&] {
            return road.state().locations.value(QStringLiteral("u-3001")).longitude == 76.99;
        }));

        // The double drops the stream: the link is back 5 s later.
        road.channel().dropAll();
        // The loss must have reached the console before the clock moves, or the time would pass
        // before the reconnect delay has begun.
        QVERIFY(awaitUntil([&] { return road.state().linkStatus == WsStatus::disconnected; }));
        road.time().advanceMs(DispatcherNotifier::reconnectDelayMs - 1);
        // Real time, not the console's: a handshake sent one millisecond too early would need it
        // to reach the double and be counted.
        QTest::qWait(100);
        QCOMPARE(road.channel().handshakes().size(), 1);
        road.time().advanceMs(1);
        QVERIFY(road.linked(2));

        // A queue alarm is chosen and assigned; its task comes to the team the answer names.
        const QString alarm = road.state().queue.first().id;
        // The id was copied out of the queue beforehand, because the assignment removes that alarm
        // from the queue.
        road.dispatcher().selectAlarm(alarm);
        QVERIFY(await(road.dispatcher().autoAssignAlarm()));
        // A failed QVERIFY leaves the test here, so the next line never dereferences an empty
        // optional.
        QVERIFY(road.state().selectedTeamId);
        const QString team = *road.state().selectedTeamId;
        QCOMPARE(road.state().mapTab, DispatcherMapTab::gbr);
        QCOMPARE(road.state().selectedAlarmId, std::nullopt);
        QCOMPARE(road.state().assignments.value(team).alarmId, alarm);
        QVERIFY(std::none_of(road.state().queue.cbegin(), road.state().queue.cend(),
                             [&](const DispatcherAlarm& a) { return a.id == alarm; }));
        QCOMPARE(road.state().error, std::nullopt);

        // The console sent nothing on the socket, and no line told the token.
        QVERIFY(road.channel().received().isEmpty());
        // Done before the sign-out, since token() reads the live session and the search needs the
        // token that was really sent.
        for (const QString& line : log.lines)
            QVERIFY2(!line.contains(road.token()), qPrintable(line));

        // A sign-out closes the socket, and nothing comes back.
        QVERIFY(await(road.console.scope->notifier(authProvider).forceSignOut()));
        QVERIFY(awaitUntil([&] { return road.channel().openCount() == 0; }));
        // A minute holds twelve reconnect delays of 5 s, so a reconnect left pending would fire in
        // it and raise the handshake total above 2.
        road.time().advanceMs(60'000);
        QTest::qWait(100);
        QCOMPARE(road.channel().handshakes().size(), 2);
    }

    void aRefusedHandshakeIsTriedAgainEveryFiveSeconds()
    {
        Road road;
        LogRecorder log;
        // Set before the start, so that the very first handshake is the refused one.
        // startDispatcher still has to succeed, as the stream is not a condition for it.
        road.channel().setRefusing(true);
        QVERIFY(await(road.dispatcher().startDispatcher()));
        QVERIFY(awaitUntil([&] { return road.channel().refusedCount() == 1; }));
        QVERIFY(awaitUntil([&] { return road.state().linkStatus == WsStatus::disconnected; }));
        // The double must accept again before the clock moves, or the retry would be refused as
        // well. The total of 1 below also shows that refused attempts are not among handshakes().
        road.channel().setRefusing(false);
        road.time().advanceMs(DispatcherNotifier::reconnectDelayMs);
        QVERIFY(road.linked(1));
        for (const QString& line : log.lines)
            QVERIFY2(!line.contains(road.token()), qPrintable(line));
    }

    void aHandshakeThatNeverEndsCountsAsLostAtTheOpenDeadline()
    {
        Road road;
        road.channel().setHoldingUpgrades(true);
        QVERIFY(await(road.dispatcher().startDispatcher()));
        QVERIFY(awaitUntil([&] { return road.channel().heldCount() == 1; }));
        // Taken from the console's own socket options, so the test follows the deadline if it is
        // changed.
        const int deadline =
            road.console.scope->read(alertsSocketFactoryProvider).options().openTimeoutMs;
        road.time().advanceMs(deadline - 1);
        QTest::qWait(50);
        // The status already reads connected while the upgrade is still held. It is therefore no
        // proof of an open socket, which is why linked() asks the channel too.
        QCOMPARE(road.state().linkStatus, WsStatus::connected);
        road.time().advanceMs(1);
        // No awaitUntil here: the deadline has to take effect inside advanceMs itself.
        QCOMPARE(road.state().linkStatus, WsStatus::disconnected);
        road.channel().setHoldingUpgrades(false);
        road.time().advanceMs(DispatcherNotifier::reconnectDelayMs);
        QVERIFY(road.linked(1));
    }

    void aFrameAboveTheSizeLimitEndsTheStreamAndChangesNothingElse()
    {
        Road road;
        QVERIFY(await(road.dispatcher().startDispatcher()));
        QVERIFY(road.linked(1));
        // A copy, not a reference, so later changes of the state can't reach it.
        const auto before = road.state().locations;
        // About 6.3 million characters of padding in a well-formed snapshot without items. Had it
        // been read, it would have meant no positions at all, and the comparison below would see
        // the six gone.
        const QString huge = QStringLiteral("{\"type\": \"GBR_LOCATIONS_SNAPSHOT\", \"items\": [], "
                                            "\"pad\": \"%1\"}")
                                 .arg(QString(6 * 1024 * 1024, u'x'));
        road.channel().push(huge);
        QVERIFY(awaitUntil([&] { return road.state().linkStatus == WsStatus::disconnected; }));
        QCOMPARE(road.state().locations, before);
    }

    void aTokenOfOddCharactersReachesTheDoubleUnchanged()
    {
        // Every printable character a header can carry and a URI component cannot.
        const QString odd = QStringLiteral("a b&c=d?e#f/g+h%i\"j'k!l*(m)~n.o_p-q;,:@$[]{}|\\^`<>");
        Road road([odd](ServiceDouble& service) { service.service().setNextAccessToken(odd); });
        QCOMPARE(road.token(), odd);
        QVERIFY(await(road.dispatcher().startDispatcher()));
        QVERIFY(road.linked(1));
        const dev::ReceivedRequest& handshake = road.channel().handshakes().first();
        // The token holds characters that cut a query short when sent raw: a bare & would end the
        // value after "a b". Equality after decoding shows that each was encoded once and not
        // twice.
        QCOMPARE(handshake.query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), odd);
        QCOMPARE(handshake.path, DemoTeamLocations::path);
    }
};

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included after it.
ZT_TEST_MAIN(DispatcherRoadTest)
#include "DispatcherRoadTest.moc"
