/*
 * Answers position requests from one Qt position source, made at first need and shared by callers
 * who wait at the same time. currentPosition adds a waiter and starts an update if nobody was
 * waiting; the source's signals then resolve or fail the waiters. Errors also leave marks for
 * later calls: m_refused decides the permission answer, and m_closed makes source() replace the
 * source once nobody waits.
 */
#include "console/widgets/QtGeolocation.h"

#include "app/async/Futures.h"
#include "app/platform/GeolocationFailure.h"

#include <QtPositioning/QGeoPositionInfoSource>

namespace zt {

namespace {

QGeoPositionInfoSource::PositioningMethods methodsFor(LocationAccuracy accuracy)
{
    switch (accuracy) {
    case LocationAccuracy::low:
        return QGeoPositionInfoSource::NonSatellitePositioningMethods;
    case LocationAccuracy::high:
        return QGeoPositionInfoSource::SatellitePositioningMethods;
    // Medium leaves the choice to Qt, with satellite and other methods both allowed.
    case LocationAccuracy::medium:
        break;
    }
    return QGeoPositionInfoSource::AllPositioningMethods;
}

} // namespace

QtGeolocation::QtGeolocation(SourceFactory makeSource) : m_makeSource(std::move(makeSource))
{
    if (!m_makeSource)
        m_makeSource = [] { return QGeoPositionInfoSource::createDefaultSource(nullptr); };
}

// Defined here because the header just declares the source's class, and unique_ptr needs the full
// type to delete it.
QtGeolocation::~QtGeolocation() = default;

QGeoPositionInfoSource* QtGeolocation::source()
{
    // m_closed is set by the source's own signal, so there is a source to release. Releasing it
    // leaves m_source empty, and the block below makes the new one.
    if (m_closed && m_waiting.empty()) {
        // Perhaps from inside the closed source's own signal: it goes once that has returned.
        m_source.release()->deleteLater();
        m_closed = false;
    }
    if (!m_source) {
        m_source.reset(m_makeSource());
        // Nothing is kept when the factory gives none, so the next call tries it again.
        if (!m_source)
            return nullptr;
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated, m_source.get(),
                         [this](const QGeoPositionInfo& update) {
                             if (!update.isValid() || !update.coordinate().isValid()) {
                                 m_waiting.fail(std::make_exception_ptr(GeolocationFailure(
                                     GeolocationFailure::Kind::failed,
                                     QStringLiteral("the service gave no coordinate"))));
                                 return;
                             }
                             // A position that arrives shows that access is given, so an earlier
                             // refusal no longer counts.
                             m_refused = false;
                             m_waiting.resolve(
                                 {update.coordinate().latitude(), update.coordinate().longitude()});
                         });
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred, m_source.get(),
                         [this](QGeoPositionInfoSource::Error error) { onError(int(error)); });
    }
    return m_source.get();
}

QFuture<bool> QtGeolocation::isServiceEnabled()
{
    // A closed source that nobody waits on is made again: the service may be back.
    QGeoPositionInfoSource* current = source();
    return readyFuture(current != nullptr && current->supportedPositioningMethods() !=
                                                 QGeoPositionInfoSource::NoPositioningMethods);
}

QFuture<LocationPermission> QtGeolocation::checkPermission()
{
    // Nothing is asked of the system here: granted means that no refusal is remembered, even
    // before the first request.
    return readyFuture(m_refused ? LocationPermission::denied : LocationPermission::granted);
}

QFuture<LocationPermission> QtGeolocation::requestPermission()
{
    m_refused = false;
    return readyFuture(LocationPermission::granted);
}

QFuture<DeviceLocation> QtGeolocation::currentPosition(LocationAccuracy accuracy, int timeLimitMs)
{
    QGeoPositionInfoSource* current = source();
    if (!current)
        return failedFuture<DeviceLocation>(GeolocationFailure(
            GeolocationFailure::Kind::serviceOff, QStringLiteral("no position source")));
    // Read before add, which makes the list non-empty. A caller who joins shares the running
    // request with its accuracy and limit: asking for 2000 ms during a 10000 ms request can mean
    // waiting the 10000.
    const bool asking = !m_waiting.empty();
    QFuture<DeviceLocation> answer = m_waiting.add();
    if (!asking) {
        m_limitMs = timeLimitMs;
        current->setPreferredPositioningMethods(methodsFor(accuracy));
        // Comes after the waiter is added and the limit stored, so an error signalled from within
        // this call finds both.
        current->requestUpdate(timeLimitMs);
    }
    return answer;
}

// Takes an int because the header cannot name an enum nested in a class it just declares.
void QtGeolocation::onError(int error)
{
    GeolocationFailure::Kind kind = GeolocationFailure::Kind::failed;
    QString detail;
    switch (QGeoPositionInfoSource::Error(error)) {
    case QGeoPositionInfoSource::AccessError:
        m_refused = true;
        kind = GeolocationFailure::Kind::refused;
        detail = QStringLiteral("access refused");
        break;
    case QGeoPositionInfoSource::ClosedError:
        m_closed = true;
        kind = GeolocationFailure::Kind::serviceOff;
        detail = QStringLiteral("the position source closed");
        break;
    case QGeoPositionInfoSource::UpdateTimeoutError:
        detail = QStringLiteral("no position within %1 ms").arg(m_limitMs);
        break;
    case QGeoPositionInfoSource::NoError:
        // No error leaves the waiters waiting.
        return;
    case QGeoPositionInfoSource::UnknownSourceError:
        detail = QStringLiteral("the position source failed");
        break;
    }
    // The marks are set before the waiters are failed, so code that reacts to the failure already
    // sees them.
    m_waiting.fail(std::make_exception_ptr(GeolocationFailure(kind, detail)));
}

} // namespace zt
