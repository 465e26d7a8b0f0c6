#pragma once

#include <QtCore/QJsonValue>

#include <optional>

namespace zt {

// The two loose readings of the dispatcher's records, shared by the REST lists and the
// team-locations channel so that both read a position and a whole number alike.

// A JSON number, or a text that reads as a decimal number with blanks around it allowed.
// Anything else is absent, and so is a value that is not finite ("NaN", "inf", 1e999): such a
// place cannot be drawn, and treating it as one would throw the camera off the earth.
std::optional<double> dispatcherCoordinate(const QJsonValue& value);

// A JSON integer as it is, another JSON number truncated towards zero, a text holding a decimal
// integer; anything else is absent. Values beyond the int range are held at its bounds, so 1e20
// seconds stays a very long time rather than wrapping round to a negative one.
std::optional<int> dispatcherWholeNumber(const QJsonValue& value);

} // namespace zt
