#include "kit/map/LocationService.h"

#include "app/log/AppLogger.h"
#include "app/platform/GeolocationFailure.h"
#include "app/platform/PlatformProviders.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSourceProvider.h"

#include <QtCore/QPromise>

#include <exception>

namespace zt {

namespace {

const QString kFailureLine = QStringLiteral("Не удалось получить местоположение устройства: ");

// The text of whatever a future of the desktop failed with.
QString failureText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Failure& failure) {
        return failure.toString();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

// A refusal or a switched-off service reported while the position was asked for is an answer
// like the ones before it, not a fault.
bool isOrdinaryAnswer(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const GeolocationFailure& failure) {
        return failure.kind() != GeolocationFailure::Kind::failed;
    } catch (...) {
        return false;
    }
}

// The result of a future of the desktop, or its failure. A future dropped without an answer
// (its promise gone) is a failure too.
template <class T> std::optional<T> resultOf(QFuture<T>& future, std::exception_ptr& error)
{
    try {
        if (future.resultCount() > 0)
            return future.result();
        // Throws what the future failed with, if anything.
        future.waitForFinished();
        error = std::make_exception_ptr(GeolocationFailure(
            GeolocationFailure::Kind::failed, QStringLiteral("the service dropped the question")));
        return std::nullopt;
    } catch (...) {
        error = std::current_exception();
        return std::nullopt;
    }
}

} // namespace

// One call of currentPosition: answered once, by the first of the desktop's answer, its
// failure and the time limit; whatever comes after that is dropped.
struct LocationService::Lookup
{
    QPromise<std::optional<GeoPosition>> promise;
    std::unique_ptr<PendingTimer> deadline;
    bool answered = false;

    // Gone unanswered (the desktop dropped the question after the service went): none.
    ~Lookup() { answer(std::nullopt); }

    void answer(std::optional<GeoPosition> position)
    {
        if (answered)
            return;
        answered = true;
        deadline.reset();
        promise.addResult(position);
        promise.finish();
    }
    void fail(const QString& text)
    {
        if (answered)
            return;
        appLogger().warning(kFailureLine + text);
        answer(std::nullopt);
    }
};

LocationService::LocationService(Geolocation& geolocation, TimeSource& time)
    : m_geolocation(geolocation), m_time(time)
{
}

LocationService::~LocationService()
{
    *m_alive = false;
}

QFuture<std::optional<GeoPosition>> LocationService::currentPosition()
{
    auto lookup = std::make_shared<Lookup>();
    lookup->promise.start();
    QFuture<std::optional<GeoPosition>> result = lookup->promise.future();
    m_geolocation.isServiceEnabled().then([this, alive = m_alive, lookup](QFuture<bool> done) {
        if (!*alive)
            return lookup->answer(std::nullopt);
        std::exception_ptr error;
        const std::optional<bool> enabled = resultOf(done, error);
        if (!enabled)
            return lookup->fail(failureText(error));
        if (!*enabled)
            return lookup->answer(std::nullopt);
        checkPermission(lookup);
    });
    return result;
}

void LocationService::checkPermission(const std::shared_ptr<Lookup>& lookup)
{
    m_geolocation.checkPermission().then(
        [this, alive = m_alive, lookup](QFuture<LocationPermission> done) {
            if (!*alive)
                return lookup->answer(std::nullopt);
            std::exception_ptr error;
            const std::optional<LocationPermission> permission = resultOf(done, error);
            if (!permission)
                return lookup->fail(failureText(error));
            switch (*permission) {
            case LocationPermission::granted:
                return askPosition(lookup);
            case LocationPermission::denied:
                return requestPermission(lookup);
            case LocationPermission::deniedForever:
                break;
            }
            lookup->answer(std::nullopt);
        });
}

void LocationService::requestPermission(const std::shared_ptr<Lookup>& lookup)
{
    m_geolocation.requestPermission().then(
        [this, alive = m_alive, lookup](QFuture<LocationPermission> done) {
            if (!*alive)
                return lookup->answer(std::nullopt);
            std::exception_ptr error;
            const std::optional<LocationPermission> permission = resultOf(done, error);
            if (!permission)
                return lookup->fail(failureText(error));
            if (*permission != LocationPermission::granted)
                return lookup->answer(std::nullopt);
            askPosition(lookup);
        });
}

void LocationService::askPosition(const std::shared_ptr<Lookup>& lookup)
{
    // The desktop is given the limit too, but a service that never answers must not hold the
    // caller: the limit is also kept here, on the console's own time.
    std::weak_ptr<Lookup> waiting = lookup;
    lookup->deadline = m_time.startOneShot(kTimeLimitMs, [waiting] {
        if (const auto late = waiting.lock())
            late->fail(
                GeolocationFailure(GeolocationFailure::Kind::failed,
                                   QStringLiteral("no position within %1 ms").arg(kTimeLimitMs))
                    .toString());
    });
    m_geolocation.currentPosition(kAccuracy, kTimeLimitMs)
        .then([lookup](QFuture<DeviceLocation> done) {
            std::exception_ptr error;
            const std::optional<DeviceLocation> fix = resultOf(done, error);
            if (fix)
                return lookup->answer(GeoPosition{fix->latitude, fix->longitude});
            if (isOrdinaryAnswer(error))
                return lookup->answer(std::nullopt);
            lookup->fail(failureText(error));
        });
}

const Provider<LocationService> locationServiceProvider{
    "locationServiceProvider", [](Ref& ref) {
        return std::make_shared<LocationService>(ref.read(geolocationProvider),
                                                 ref.read(timeSourceProvider));
    }};

} // namespace zt
