#pragma once

#include "app/platform/Geolocation.h"
#include "app/state/Provider.h"
#include "app/time/TimeSource.h"
#include "kit/map/GeoPosition.h"

#include <QtCore/QFuture>

#include <memory>
#include <optional>

namespace zt {

// Where the console's computer is, for a map that offers to start there. It asks the desktop's
// location service, which may be off, refuse, or never answer; whatever happens the answer is a
// position or none within the time limit, and the user is never shown why it is none.
class LocationService
{
public:
    static constexpr int kTimeLimitMs = 8000;
    static constexpr LocationAccuracy kAccuracy = LocationAccuracy::medium;

    // Both outlive the service.
    LocationService(Geolocation& geolocation, TimeSource& time);
    ~LocationService();
    LocationService(const LocationService&) = delete;
    LocationService& operator=(const LocationService&) = delete;

    // None when the service is off, the permission is refused (a refusal that may be asked again
    // is asked once), or no position came within kTimeLimitMs of asking for it. A fault of the
    // service on the way, the time limit included, is logged as a warning; an answer that it is
    // off or refused is no fault and is not logged.
    QFuture<std::optional<GeoPosition>> currentPosition();

private:
    struct Lookup;
    void checkPermission(const std::shared_ptr<Lookup>& lookup);
    void requestPermission(const std::shared_ptr<Lookup>& lookup);
    void askPosition(const std::shared_ptr<Lookup>& lookup);

    Geolocation& m_geolocation;
    TimeSource& m_time;
    // Cleared when the service goes, so that a late answer of the desktop asks nothing more.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Created on first use, from the desktop's geolocation and the time source of the scope.
extern const Provider<LocationService> locationServiceProvider;

} // namespace zt
