/*
 * Rejects only the exact pair 0, 0, so a point on the equator such as 0, 30 still counts.
 */
#include "areas/monitoring/AlarmOrigin.h"

#include "areas/monitoring/IncidentCoordinates.h"

namespace zt {

bool hasAlarmOrigin(const Incident& incident)
{
    const std::optional<double> latitude = readLatitude(incident);
    const std::optional<double> longitude = readLongitude(incident);
    if (!latitude || !longitude)
        return false;
    return !(*latitude == 0 && *longitude == 0);
}

} // namespace zt
