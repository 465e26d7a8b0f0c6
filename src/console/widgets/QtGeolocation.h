#pragma once

#include "app/async/Waiters.h"
#include "app/platform/Geolocation.h"

#include <functional>
#include <memory>

class QGeoPositionInfoSource;

namespace zt {

// The desktop's location service through Qt Positioning (on Linux its GeoClue plugin). Qt 6.4
// has no permission interface: what it reports at a request for a position stands for the
// permission and the switch. An access error is a refusal, remembered until the permission is
// requested again; no source, a source with no way of positioning, or a source that closed is a
// switched-off service, and a closed source is made again at the next question.
class QtGeolocation : public Geolocation
{
public:
    using SourceFactory = std::function<QGeoPositionInfoSource*()>;

    // The platform's default source; tests give their own.
    explicit QtGeolocation(SourceFactory makeSource = {});
    ~QtGeolocation() override;

    QFuture<bool> isServiceEnabled() override;
    QFuture<LocationPermission> checkPermission() override;
    // Qt cannot ask the user; the desktop's location agent asks when a position is requested.
    // So a request forgets the last refusal and answers granted, and the next position request
    // is the question; a refusal then fails that request as refused.
    QFuture<LocationPermission> requestPermission() override;
    QFuture<DeviceLocation> currentPosition(LocationAccuracy accuracy, int timeLimitMs) override;

private:
    QGeoPositionInfoSource* source();
    void onError(int error);

    SourceFactory m_makeSource;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    // The source is asked once at a time; everyone waiting shares its answer.
    Waiters<DeviceLocation> m_waiting;
    int m_limitMs = 0;
    bool m_refused = false;
    bool m_closed = false;
};

} // namespace zt
