/*
 * Judges a position online by its age, and counts a map's online positions with that same test.
 */
#include "areas/dispatch/LocationOnline.h"

#include <algorithm>

namespace zt {

bool isLocationOnline(const TeamLocation& location, qint64 nowMs)
{
    // The limit itself is offline: an age of 59,999 ms passes, 60,000 ms does not.
    return nowMs - location.receivedAtMs < kLocationOnlineMs;
}

int countOnlineLocations(const QMap<QString, TeamLocation>& locations, qint64 nowMs)
{
    return int(
        std::count_if(locations.cbegin(), locations.cend(),
                      [nowMs](const TeamLocation& each) { return isLocationOnline(each, nowMs); }));
}

} // namespace zt
