#pragma once

#include "app/platform/Geolocation.h"
#include "app/platform/GeolocationFailure.h"

#include <QtCore/QList>
#include <QtCore/QPromise>

#include <memory>
#include <optional>

namespace zt::testing {

// The desktop's location service as a record: the service's switch and the permission are
// fields, a permission request is counted and answered with requestAnswer (which becomes the
// permission), and each position request is kept with its accuracy and limit. A position request
// is answered at once with the fix or the failure given, else left open until answerPosition or
// failPosition; an open one is never answered when the test says neither.
class FakeGeolocation : public Geolocation
{
public:
    struct PositionAsk
    {
        LocationAccuracy accuracy;
        int timeLimitMs;
    };

    QFuture<bool> isServiceEnabled() override
    {
        ++serviceChecks;
        return QtFuture::makeReadyFuture(serviceOn);
    }
    QFuture<LocationPermission> checkPermission() override
    {
        ++permissionChecks;
        return QtFuture::makeReadyFuture(permission);
    }
    QFuture<LocationPermission> requestPermission() override
    {
        ++permissionRequests;
        permission = requestAnswer;
        return QtFuture::makeReadyFuture(permission);
    }
    QFuture<DeviceLocation> currentPosition(LocationAccuracy accuracy, int timeLimitMs) override
    {
        asks.append({accuracy, timeLimitMs});
        auto promise = std::make_shared<QPromise<DeviceLocation>>();
        promise->start();
        QFuture<DeviceLocation> future = promise->future();
        if (fix) {
            promise->addResult(*fix);
            promise->finish();
        } else if (failure) {
            promise->setException(std::make_exception_ptr(*failure));
            promise->finish();
        } else {
            m_open.append(promise);
        }
        return future;
    }

    // Answers the oldest open position request.
    void answerPosition(const DeviceLocation& location)
    {
        const auto promise = m_open.takeFirst();
        promise->addResult(location);
        promise->finish();
    }
    void failPosition(const GeolocationFailure& error)
    {
        const auto promise = m_open.takeFirst();
        promise->setException(std::make_exception_ptr(error));
        promise->finish();
    }
    int openAsks() const { return int(m_open.size()); }

    bool serviceOn = true;
    LocationPermission permission = LocationPermission::granted;
    LocationPermission requestAnswer = LocationPermission::granted;
    // How a position request is answered at once; neither leaves it open.
    std::optional<DeviceLocation> fix;
    std::optional<GeolocationFailure> failure;

    int serviceChecks = 0;
    int permissionChecks = 0;
    int permissionRequests = 0;
    QList<PositionAsk> asks;

private:
    QList<std::shared_ptr<QPromise<DeviceLocation>>> m_open;
};

} // namespace zt::testing
