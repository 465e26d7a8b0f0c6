/*
 * Steps the demo traffic by hand and watches what it does to crews, tasks and the alarm queue. The
 * traffic object works on the dispatcher and the team locations of the test bed, so its effects
 * are read back from those two or from the messages a WebSocket client receives. The checks go
 * from the pure movement calculation, through one step of all crews, to a whole task from
 * assignment to history. Tests that look at messages must connect the client before the first
 * step.
 */
#include "devserver/DemoDispatchTraffic.h"
#include "AlertsTestBed.h"
#include "devserver/DemoDispatcher.h"
#include "devserver/DemoTeamLocations.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kDispatcher;

namespace demodispatchtraffic {

// Gives the user ids of the location updates received so far, in order of arrival. Ids pass
// through idText, so they can be compared as text.
QStringList movedUsers(const AlertsClient& client)
{
    QStringList users;
    for (const QJsonObject& update : client.messagesOfType(DemoTeamLocations::updateType))
        users.append(demo_dispatcher::idText(update[u"coords"][u"userId"]));
    return users;
}

// Finds the first task for the alarm, or nothing when the list has none. Callers use the empty
// result to prove that a task has left a list.
std::optional<QJsonObject> taskOf(const QList<QJsonObject>& tasks, const QString& alarmId)
{
    for (const QJsonObject& task : tasks) {
        if (demo_dispatcher::taskAlarm(task) == alarmId)
            return task;
    }
    return std::nullopt;
}

} // namespace demodispatchtraffic

using namespace demodispatchtraffic;

// The moving demo of the dispatcher: crews patrol their streets, the silent one stays put, an
// assigned crew drives to its alarm, arrives and finishes, and new alarms join the queue.
class DemoDispatchTrafficTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;

    DemoDispatcher& dispatcher() { return m_bed->demo().dispatcher(); }
    DemoTeamLocations& locations() { return m_bed->demo().teamLocations(); }
    // Connects a client to the locations stream with the token in the query, percent-encoded so
    // that its characters can't break the query. It returns once a snapshot has arrived, which
    // proves the stream is live before a test causes updates, and returns false if none comes in
    // time.
    bool listen(AlertsClient& client)
    {
        QUrl url = m_bed->server().baseUrl();
        url.setScheme("wss");
        url.setPath(DemoTeamLocations::path);
        url.setQuery("token=" + QString::fromLatin1(
                                    QUrl::toPercentEncoding(m_bed->accessTokenOf(kDispatcher))));
        client.socket.open(url);
        return QTest::qWaitFor(
            [&] { return !client.messagesOfType(DemoTeamLocations::snapshotType).isEmpty(); });
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
    }

    // A test's own client and traffic objects are gone when this runs, so they don't outlive the
    // bed they work on.
    void cleanup() { m_bed.reset(); }

    void aCrewDrivesEastWestFirst_data()
    {
        QTest::addColumn<double>("toLatitude");
        QTest::addColumn<double>("toLongitude");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // From 43.0, 76.0; a degree east is about 81.4 km there, a degree north 111.3 km.
        QTest::newRow("part of the way east") << 43.0 << 77.0 << 814.1 << 43.0 << 76.01;
        // The 0.01 degree west uses up 814.1 m first. The remaining 1113.2 m make 0.01 degree
        // south, so the crew stops at 42.99, well short of 42.0.
        QTest::newRow("west, then some of the way south")
            << 42.0 << 75.99 << 814.1 + 1113.2 << 42.99 << 75.99;
        // The way is about 81 m east and 111 m north, 193 m in all. With 1000 m to spend, the crew
        // must stop at the target and not overshoot it.
        QTest::newRow("all the way") << 43.001 << 76.001 << 1000.0 << 43.001 << 76.001;
        QTest::newRow("standing still") << 43.0 << 76.0 << 60.0 << 43.0 << 76.0;
    }
    void aCrewDrivesEastWestFirst()
    {
        QFETCH(double, toLatitude);
        QFETCH(double, toLongitude);
        QFETCH(double, metres);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const DemoPlace at =
            DemoDispatchTraffic::driven({43.0, 76.0}, {toLatitude, toLongitude}, metres);
        // A tolerance of 0.00001 degree is about 1.1 m northwards, enough to absorb the rounded
        // lengths of a degree used in the rows.
        QVERIFY2(std::abs(at.latitude - latitude) < 1e-5, qPrintable(QString::number(at.latitude)));
        QVERIFY2(std::abs(at.longitude - longitude) < 1e-5,
                 qPrintable(QString::number(at.longitude, 'f', 6)));
    }

    void aStepMovesTheCrewsOnTheRoadOnly()
    {
        AlertsClient client;
        QVERIFY(listen(client));
        DemoDispatchTraffic traffic(dispatcher(), locations());
        // Taken before the step, as the later checks compare each crew's new place with this list.
        const QList<QJsonObject> before = locations().locations("c-100");
        traffic.step();
        // «Барс-4» is silent and «Alpha-3» is on the scene of its alarm.
        const QStringList moving{"u-3001", "u-3002", "u-3005", "3099"};
        // Updates arrive over a socket, so the check is repeated until they are in. It compares
        // the whole list, so an update for a crew that should stand still, a second one for a
        // moving crew or another order would fail it.
        QTRY_COMPARE(movedUsers(client), moving);
        for (const QString& user : moving) {
            const DemoPlace now = *locations().placeOf("c-100", user);
            const auto item = std::find_if(before.cbegin(), before.cend(), [&](const auto& b) {
                return demo_dispatcher::idText(b[u"userId"]) == user;
            });
            // Borrows the alarm reader to turn a location into a place, which is why latitude and
            // longitude are passed under the alarm's key names.
            const DemoPlace start = *demo_dispatcher::alarmPlace(
                {{"alarmLat", (*item)[u"latitude"]}, {"alarmLon", (*item)[u"longitude"]}});
            const double metres = demo_dispatcher::metresBetween(start, now);
            // The traffic runs with its default settings here, and a crew's straight distance from
            // its start must lie between 50 and 61 m.
            QVERIFY2(metres > 50 && metres < 61, qPrintable(user + " " + QString::number(metres)));
        }
        // The silent crew is the fourth entry of the earlier list, and its whole record must be
        // unchanged, not just its place.
        QCOMPARE(*locations().location("c-100", "u-3004"), before.at(3));
    }

    void anAssignedCrewDrivesToItsAlarmArrivesAndFinishes()
    {
        AlertsClient client;
        QVERIFY(listen(client));
        DemoDispatchTrafficSettings settings;
        // Long steps and a short stay keep the number of steps small.
        settings.metresPerStep = 400;
        settings.stepsOnScene = 3;
        settings.newAlarmEverySteps = 0;
        DemoDispatchTraffic traffic(dispatcher(), locations(), settings);
        const QString token = m_bed->accessTokenOf(kDispatcher);
        const ClientReply assigned = m_bed->client().send(
            "POST",
            m_bed->server().url(
                "api/v1/dispatcher/alarms/a-101/auto-assign?topK=3&useMatrix=false"),
            {}, {{"Authorization", "Bearer " + token.toUtf8()}});
        QCOMPARE(assigned.json()[u"gbrUserId"].toString(), u"u-3001");

        // The first step already turns the new assignment into a drive with a positive arrival
        // time.
        traffic.step();
        QCOMPARE(taskOf(dispatcher().tasks("c-100"), "a-101")->value("status").toString(),
                 u"IN_PROGRESS");
        QVERIFY(taskOf(dispatcher().tasks("c-100"), "a-101")->value("etaSeconds").toInt() > 0);
        // Starts at 1 for the step already taken. The limit of 100 steps allows 40 km of driving
        // at 400 m each, so a crew that never arrives fails the check below and doesn't hang the
        // test.
        int steps = 1;
        while (taskOf(dispatcher().tasks("c-100"), "a-101")->value("status").toString() !=
                   u"ARRIVED" &&
               steps < 100) {
            traffic.step();
            ++steps;
        }
        QCOMPARE(taskOf(dispatcher().tasks("c-100"), "a-101")->value("status").toString(),
                 u"ARRIVED");
        // The place of alarm a-101. The crew must end within a metre of it, so the last step has
        // to stop at the scene even when fewer than 400 m are left.
        const DemoPlace scene{43.2389, 76.8897};
        QVERIFY(demo_dispatcher::metresBetween(*locations().placeOf("c-100", "u-3001"), scene) < 1);

        // After the configured three steps on the scene the task has to leave the active list and
        // stand in the history as completed.
        for (int i = 0; i < settings.stepsOnScene; ++i)
            traffic.step();
        QVERIFY(!taskOf(dispatcher().tasks("c-100"), "a-101"));
        QCOMPARE(taskOf(dispatcher().history("c-100"), "a-101")->value("status").toString(),
                 u"COMPLETED");
        // Assigned, on the road, arrived, done: each told to the streams.
        QTRY_VERIFY(client.messagesOfType(DemoTeamLocations::tasksType).size() >= 4);
        // The last message must already lack the finished task, so listeners are told of its end
        // as well as its progress.
        const QJsonArray last =
            client.messagesOfType(DemoTeamLocations::tasksType).last()[u"items"].toArray();
        for (const QJsonValue& task : last)
            QVERIFY(demo_dispatcher::taskAlarm(task.toObject()) != u"a-101");
    }

    void newAlarmsJoinTheQueueNowAndThen()
    {
        // An alarm is due at every second step and the queue starts with five. Step 1 leaves 5,
        // step 2 makes 6, and at step 4 the cap of 6 keeps the next one out.
        DemoDispatchTrafficSettings settings;
        settings.newAlarmEverySteps = 2;
        settings.queueCap = 6;
        DemoDispatchTraffic traffic(dispatcher(), locations(), settings);
        traffic.step();
        QCOMPARE(dispatcher().queue("c-100").size(), 5);
        traffic.step();
        QCOMPARE(dispatcher().queue("c-100").size(), 6);
        traffic.step();
        traffic.step();
        QCOMPARE(dispatcher().queue("c-100").size(), 6);
    }
};

ZT_TEST_MAIN(DemoDispatchTrafficTest)
#include "DemoDispatchTrafficTest.moc"
