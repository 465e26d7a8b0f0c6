#pragma once

#include "areas/dispatch/TeamLocation.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

// A team heard within the last minute is online. The rule is read again at every build; the
// state changes at least every 8 s while the refresh runs, so a silent team turns grey soon.
inline constexpr qint64 kLocationOnlineMs = 60'000;

// The clock, in milliseconds since the epoch, minus when the position arrived, is below a
// minute. A position stamped after the clock (the clock set back) is online.
bool isLocationOnline(const TeamLocation& location, qint64 nowMs);

// How many of the positions are online: the link card's count of crews.
int countOnlineLocations(const QMap<QString, TeamLocation>& locations, qint64 nowMs);

} // namespace zt
