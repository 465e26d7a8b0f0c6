/*
 * Checks how QtGeolocation turns a Qt position source into futures, permissions and typed
 * failures, with no real positioning hardware. Platform hands it a factory that makes scripted
 * sources and keeps a pointer to each. A test asks for a position, then emits the source's signal
 * by hand and reads the settled future, so no test waits for a real fix or timeout.
 */
#include "console/widgets/QtGeolocation.h"
#include "app/platform/GeolocationFailure.h"
#include "support/TestMain.h"

#include <QtPositioning/QGeoPositionInfoSource>

using namespace zt;

namespace {

// A position source that answers only when the test makes it.
class ScriptedSource : public QGeoPositionInfoSource
{
public:
    explicit ScriptedSource(PositioningMethods methods)
        : QGeoPositionInfoSource(nullptr), m_methods(methods)
    {
    }

    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return m_methods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    // Only notes the timeout. The request stays open until a test emits positionUpdated or
    // errorOccurred on this source.
    void requestUpdate(int timeout) override { requests.append(timeout); }

    QList<int> requests;

private:
    PositioningMethods m_methods;
};

// The factory captures this, so a Platform must not be copied or moved. It reads methods at each
// call, so a test may change that field after construction, as long as the source has not been
// made yet. geolocation comes last so that it is destroyed first, while the fields its factory
// uses still exist.
struct Platform
{
    // None makes the factory give no source at all.
    std::optional<QGeoPositionInfoSource::PositioningMethods> methods =
        QGeoPositionInfoSource::AllPositioningMethods;
    // One entry per source the factory made, so the size counts its calls. These are plain
    // pointers and do not tell whether a source is still alive.
    QList<ScriptedSource*> made;
    QtGeolocation geolocation{[this]() -> QGeoPositionInfoSource* {
        if (!methods)
            return nullptr;
        made.append(new ScriptedSource(*methods));
        return made.last();
    }};
};

// QFuture::result rethrows the stored exception, which is how the failure gets here; nullopt means
// the future held a position. Call it only once the outcome is in: on a pending future result
// blocks the very thread that would emit the signal.
std::optional<GeolocationFailure::Kind> failureKind(QFuture<DeviceLocation>& future)
{
    try {
        future.result();
    } catch (const GeolocationFailure& failure) {
        return failure.kind();
    }
    return std::nullopt;
}

QGeoPositionInfo fixAt(double latitude, double longitude)
{
    // The timestamp is needed: QGeoPositionInfo counts as valid only with both a valid time and a
    // valid coordinate.
    return QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc());
}

} // namespace

Q_DECLARE_METATYPE(QGeoPositionInfoSource::Error)
Q_DECLARE_METATYPE(zt::GeolocationFailure::Kind)
Q_DECLARE_METATYPE(zt::LocationPermission)

class QtGeolocationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theServiceIsOnOnlyWithASourceThatCanPosition_data()
    {
        QTest::addColumn<bool>("hasSource");
        QTest::addColumn<int>("methods");
        QTest::addColumn<bool>("on");
        // The methods column is ignored in this row, because without a source there is nothing to
        // support them.
        QTest::newRow("no source") << false << 0 << false;
        QTest::newRow("a source with no way to position")
            << true << int(QGeoPositionInfoSource::NoPositioningMethods) << false;
        QTest::newRow("a network source")
            << true << int(QGeoPositionInfoSource::NonSatellitePositioningMethods) << true;
    }
    void theServiceIsOnOnlyWithASourceThatCanPosition()
    {
        QFETCH(bool, hasSource);
        QFETCH(int, methods);
        QFETCH(bool, on);
        Platform p;
        // The column carries the flags as an int, so they are turned back into PositioningMethods
        // here.
        p.methods = hasSource ? std::optional(QGeoPositionInfoSource::PositioningMethods(methods))
                              : std::nullopt;
        QCOMPARE(p.geolocation.isServiceEnabled().result(), on);
        if (!hasSource) {
            // With no source the request must fail at once rather than stay pending.
            QFuture<DeviceLocation> position =
                p.geolocation.currentPosition(LocationAccuracy::medium, 8000);
            QCOMPARE(failureKind(position), GeolocationFailure::Kind::serviceOff);
        }
    }

    void aFixIsAskedOnceWithTheLimitAndSharedByAllWaiting()
    {
        Platform p;
        QFuture<DeviceLocation> first =
            p.geolocation.currentPosition(LocationAccuracy::medium, 8000);
        QFuture<DeviceLocation> second =
            p.geolocation.currentPosition(LocationAccuracy::medium, 8000);
        // Two requests, yet one source and a single entry of 8000: the second caller joins the fix
        // already under way.
        QCOMPARE(p.made.size(), 1);
        QCOMPARE(p.made[0]->requests, QList<int>{8000});
        // The base class limits preferred methods to the supported ones, so this relies on
        // Platform's default of supporting them all.
        QCOMPARE(p.made[0]->preferredPositioningMethods(),
                 QGeoPositionInfoSource::AllPositioningMethods);
        QVERIFY(!first.isFinished());
        // A single emission has to settle both futures with the same coordinate.
        Q_EMIT p.made[0]->positionUpdated(fixAt(43.25, 76.95));
        QCOMPARE(first.result(), (DeviceLocation{43.25, 76.95}));
        QCOMPARE(second.result(), (DeviceLocation{43.25, 76.95}));
    }

    // Qt 6.4 has no permission interface: its errors stand for the permission and the switch.
    void theSourcesErrorsAreThePermissionAndTheSwitch_data()
    {
        QTest::addColumn<QGeoPositionInfoSource::Error>("error");
        QTest::addColumn<GeolocationFailure::Kind>("kind");
        QTest::addColumn<LocationPermission>("permissionAfter");
        // The total made, the first included: 1 means the source was kept after the error, 2 that
        // a later question had a new one made.
        QTest::addColumn<int>("sourcesAfterNextCheck");
        QTest::newRow("access error: refused, remembered")
            << QGeoPositionInfoSource::AccessError << GeolocationFailure::Kind::refused
            << LocationPermission::denied << 1;
        QTest::newRow("closed source: off, made again at the next question")
            << QGeoPositionInfoSource::ClosedError << GeolocationFailure::Kind::serviceOff
            << LocationPermission::granted << 2;
        QTest::newRow("time out: a fault")
            << QGeoPositionInfoSource::UpdateTimeoutError << GeolocationFailure::Kind::failed
            << LocationPermission::granted << 1;
        QTest::newRow("unknown source error: a fault")
            << QGeoPositionInfoSource::UnknownSourceError << GeolocationFailure::Kind::failed
            << LocationPermission::granted << 1;
    }
    void theSourcesErrorsAreThePermissionAndTheSwitch()
    {
        QFETCH(QGeoPositionInfoSource::Error, error);
        QFETCH(GeolocationFailure::Kind, kind);
        QFETCH(LocationPermission, permissionAfter);
        QFETCH(int, sourcesAfterNextCheck);
        Platform p;
        QFuture<DeviceLocation> position =
            p.geolocation.currentPosition(LocationAccuracy::medium, 8000);
        Q_EMIT p.made[0]->errorOccurred(error);
        QCOMPARE(failureKind(position), kind);
        QCOMPARE(p.geolocation.checkPermission().result(), permissionAfter);
        QVERIFY(p.geolocation.isServiceEnabled().result());
        // Counted only after the questions above, since a replacement is made on demand. For
        // ClosedError the position request made the first source and a later question the second,
        // giving 2.
        QCOMPARE(p.made.size(), sourcesAfterNextCheck);
        // Asking again forgets a refusal: the next request for a position is the question.
        QCOMPARE(p.geolocation.requestPermission().result(), LocationPermission::granted);
        QCOMPARE(p.geolocation.checkPermission().result(), LocationPermission::granted);
        // Deferred deletions are normally left to the event loop, so they are run here, while the
        // test's objects still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aFixWithoutACoordinateIsAFault()
    {
        Platform p;
        QFuture<DeviceLocation> position =
            p.geolocation.currentPosition(LocationAccuracy::medium, 8000);
        // A default QGeoPositionInfo has no valid coordinate; it must end the request as a
        // failure, not as a location.
        Q_EMIT p.made[0]->positionUpdated(QGeoPositionInfo());
        QCOMPARE(failureKind(position), GeolocationFailure::Kind::failed);
    }
};

ZT_TEST_MAIN(QtGeolocationTest)
#include "QtGeolocationTest.moc"
