#pragma once

#include "areas/monitoring/Incident.h"
#include "kit/map/GeoPosition.h"

#include <optional>

namespace zt {

// Where an incident's alarm came from. The service puts the coordinates on the incident itself
// or on its source object, under one of several names, as a number or as a text.

// The first number under "latitude", then "lat", in the incident's own JSON, then in its hub,
// its noda and its virtual object (those it has). A JSON number counts as it is; any other
// value counts when its text form, blanks around it allowed, reads as a finite decimal number;
// one that does not lets the search go on.
std::optional<double> readLatitude(const Incident& incident);
// The same with "longitude", "lng" and "lon".
std::optional<double> readLongitude(const Incident& incident);

// The place when the incident has one to show: both coordinates read, on the earth, and not
// both 0 (what a device without a position sends).
std::optional<GeoPosition> alarmOrigin(const Incident& incident);
inline bool hasAlarmOrigin(const Incident& incident)
{
    return alarmOrigin(incident).has_value();
}

} // namespace zt
