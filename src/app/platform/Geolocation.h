#pragma once

#include "base/ValueType.h"

#include <QtCore/QFuture>

namespace zt {

// Whether the console may ask where the computer is. A refusal and a refusal for good are told
// apart: only the first may be asked again.
enum class LocationPermission
{
    granted,
    denied,
    deniedForever
};

// How close a position must be; the finer, the longer a fix may take.
enum class LocationAccuracy
{
    low,
    medium,
    high
};

// Where the computer is, in degrees, as the desktop's location service tells.
struct DeviceLocation
{
    double latitude = 0;
    double longitude = 0;

    ZT_VALUE(DeviceLocation, latitude, longitude);
};

// The desktop's location service. Every answer is a future, as a platform may have to ask the
// user or wait for a fix; none of them may stay unanswered for ever except a position, and a
// caller still keeps its own time limit.
class Geolocation
{
public:
    virtual ~Geolocation() = default;

    // Whether the location service is there and switched on.
    virtual QFuture<bool> isServiceEnabled() = 0;
    virtual QFuture<LocationPermission> checkPermission() = 0;
    // Asks the user, where the platform can; the answer they gave.
    virtual QFuture<LocationPermission> requestPermission() = 0;
    // One fix, with no distance filter, within the time limit; fails with GeolocationFailure.
    virtual QFuture<DeviceLocation> currentPosition(LocationAccuracy accuracy, int timeLimitMs) = 0;
};

} // namespace zt
