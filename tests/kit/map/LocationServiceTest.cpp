/*
 * Runs the location lookup against a fake geolocation and a fake clock, so the 8 s limit is tested
 * without waiting. A lookup checks that the service is on, then the permission, asks for the
 * permission if it was denied, and only then asks for a fix. The tests answer or move the clock by
 * hand, then read the future, the fake's counters and the log. Having no position is an empty
 * optional, whatever the cause.
 */
#include "kit/map/LocationService.h"
#include "support/FakeGeolocation.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

// Lets the type be a QTest column. The macro must stand at global scope, which is why the one for
// Reply comes after the unnamed namespace has closed.
Q_DECLARE_METATYPE(zt::LocationPermission)

namespace {

// Log lines are found by this opening and the expected text is appended to it, so it must match
// the service's wording up to the trailing space.
const QString kFailureLine = "Не удалось получить местоположение устройства: ";

// How the desktop answers the request for a fix.
enum class Reply
{
    fix,
    fault,
    refusal,
    switchedOff,
    // Neither a fix nor a failure is set on the fake, so the lookup stays open until the limit.
    never
};

// The service is built from the two fakes above it, so it has to stay the last member: created
// after them and destroyed before them.
struct Looked
{
    FakeGeolocation geolocation;
    FakeTime time;
    LogRecorder log;
    LocationService service{geolocation, time};
};

} // namespace

Q_DECLARE_METATYPE(Reply)

class LocationServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePositionIsAskedForOnlyWhenItMayBe_data()
    {
        QTest::addColumn<bool>("serviceOn");
        QTest::addColumn<LocationPermission>("permission");
        QTest::addColumn<LocationPermission>("requestAnswer");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("found");
        // "requests" counts questions for permission and "asks" counts questions for a position. A
        // row with 1 and 0 asked for permission, did not get it and stopped there.
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("asks");
        // The text after the log line's opening; empty for no line.
        QTest::addColumn<QString>("logged");
        const auto granted = LocationPermission::granted;
        const auto denied = LocationPermission::denied;
        const auto forever = LocationPermission::deniedForever;
        QTest::newRow("service off: nothing asked")
            << false << granted << granted << Reply::fix << false << 0 << 0 << "";
        QTest::newRow("granted: a fix")
            << true << granted << granted << Reply::fix << true << 0 << 1 << "";
        QTest::newRow("denied, asked once, granted")
            << true << denied << granted << Reply::fix << true << 1 << 1 << "";
        QTest::newRow("denied, asked once, denied again")
            << true << denied << denied << Reply::fix << false << 1 << 0 << "";
        QTest::newRow("denied, asked once, denied for good")
            << true << denied << forever << Reply::fix << false << 1 << 0 << "";
        // The request would be granted here, so asking by mistake would show up as a found
        // position as well as in the count.
        QTest::newRow("denied for good: not asked")
            << true << forever << granted << Reply::fix << false << 0 << 0 << "";
        QTest::newRow("the service fails: logged")
            << true << granted << granted << Reply::fault << false << 0 << 1
            << "GeolocationFailure(failed): no satellites";
        // Of the three kinds of failure only "failed" is logged; a refusal or a switched-off
        // service just means there is no position.
        QTest::newRow("refused while fixing: an answer, not logged")
            << true << granted << granted << Reply::refusal << false << 0 << 1 << "";
        QTest::newRow("switched off while fixing: an answer, not logged")
            << true << granted << granted << Reply::switchedOff << false << 0 << 1 << "";
        QTest::newRow("never answers: none after 8 s, logged")
            << true << granted << granted << Reply::never << false << 0 << 1
            << "GeolocationFailure(failed): no position within 8000 ms";
    }
    void thePositionIsAskedForOnlyWhenItMayBe()
    {
        QFETCH(bool, serviceOn);
        QFETCH(LocationPermission, permission);
        QFETCH(LocationPermission, requestAnswer);
        QFETCH(Reply, reply);
        QFETCH(bool, found);
        QFETCH(int, requests);
        QFETCH(int, asks);
        QFETCH(QString, logged);
        Looked s;
        s.geolocation.serviceOn = serviceOn;
        s.geolocation.permission = permission;
        s.geolocation.requestAnswer = requestAnswer;
        if (reply == Reply::fix)
            s.geolocation.fix = DeviceLocation{43.25, 76.95};
        else if (reply == Reply::fault)
            s.geolocation.failure =
                GeolocationFailure(GeolocationFailure::Kind::failed, "no satellites");
        else if (reply == Reply::refusal)
            s.geolocation.failure = GeolocationFailure(GeolocationFailure::Kind::refused, "no");
        else if (reply == Reply::switchedOff)
            s.geolocation.failure =
                GeolocationFailure(GeolocationFailure::Kind::serviceOff, "closed");

        QFuture<std::optional<GeoPosition>> position = s.service.currentPosition();
        if (reply == Reply::never) {
            // Checks both sides of the limit: still open at 7999 ms, finished at 8000 ms.
            s.time.advanceMs(LocationService::kTimeLimitMs - 1);
            QVERIFY(!position.isFinished());
            s.time.advanceMs(1);
        }
        QVERIFY(position.isFinished());
        QCOMPARE(position.result().has_value(), found);
        if (found)
            QCOMPARE(*position.result(), (GeoPosition{43.25, 76.95}));
        QCOMPARE(s.geolocation.serviceChecks, 1);
        // With the service off the lookup ends before it even looks at the permission.
        QCOMPARE(s.geolocation.permissionChecks, serviceOn ? 1 : 0);
        QCOMPARE(s.geolocation.permissionRequests, requests);
        QCOMPARE(s.geolocation.asks.size(), asks);
        for (const FakeGeolocation::PositionAsk& ask : s.geolocation.asks) {
            QCOMPARE(ask.accuracy, LocationAccuracy::medium);
            // Written as a number, not as kTimeLimitMs, so a change of the constant is noticed.
            // The geolocation is given the limit too, besides the service keeping its own clock.
            QCOMPARE(ask.timeLimitMs, 8000);
        }
        const QStringList lines = s.log.matching(kFailureLine);
        // Comparing whole lists also catches a failure that is logged twice.
        QCOMPARE(lines, logged.isEmpty() ? QStringList() : QStringList{kFailureLine + logged});
        if (!logged.isEmpty())
            QCOMPARE(s.log.at(AppLogger::Level::warning), lines);
        // However the lookup ended, its timer must be gone; one left behind would fire after the
        // answer was given.
        QCOMPARE(s.time.pendingCount(), 0);
    }

    // The answer that comes after the limit changes nothing: the lookup already said none.
    void aLateFixIsDropped()
    {
        Looked s;
        // No fix or failure is set on the fake, so the lookup gets as far as asking for a position
        // and then waits for answerPosition.
        QFuture<std::optional<GeoPosition>> position = s.service.currentPosition();
        s.time.advanceMs(LocationService::kTimeLimitMs + 500);
        QVERIFY(position.isFinished());
        s.geolocation.answerPosition({43.25, 76.95});
        QCOMPARE(position.result(), std::optional<GeoPosition>());
        // A late answer added to the future would make this 2.
        QCOMPARE(position.resultCount(), 1);
        QCOMPARE(s.log.matching(kFailureLine).size(), 1);
    }

    // A fix in time stops the limit: nothing is logged later.
    void aFixInTimeEndsTheLimit()
    {
        Looked s;
        QFuture<std::optional<GeoPosition>> position = s.service.currentPosition();
        s.time.advanceMs(7000);
        s.geolocation.answerPosition({51.2, 51.4});
        QCOMPARE(position.result(), std::optional(GeoPosition{51.2, 51.4}));
        // The clock now stands at 17000 ms, well past the 8000 ms at which a limit still running
        // would have logged its failure.
        s.time.advanceMs(10000);
        QVERIFY(s.log.matching(kFailureLine).isEmpty());
    }
};

ZT_TEST_MAIN(LocationServiceTest)
#include "LocationServiceTest.moc"
