#pragma once

#include "areas/monitoring/Incident.h"

#include <optional>

namespace zt {

// Where the alarm came from: the first usable "latitude" or "lat" of the incident itself, then
// of its hub, noda and virtual object. A number is taken as it is; any other value when its
// text reads as a decimal number.
std::optional<double> readLatitude(const Incident& incident);
// The same with "longitude", "lng" and "lon".
std::optional<double> readLongitude(const Incident& incident);

} // namespace zt
