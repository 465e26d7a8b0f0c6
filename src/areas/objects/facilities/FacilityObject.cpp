/*
 * Builds the card's object by running the row parser that fits the facility's kind on the raw
 * entry, then correcting the result from fields already read.
 */
#include "areas/objects/facilities/FacilityObject.h"

#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/facilities/FacilityLook.h"

namespace zt {

MonitoredObject facilityObject(const MyFacility& facility)
{
    MonitoredObject object = facility.isVirtualObject() ? parseVirtualObjectRow(facility.raw)
                                                        : parseNodaDeviceRow(facility.raw);
    object.online = facility.online;
    // Fills a gap only; an id found by the parser stays.
    if (object.techId.isEmpty())
        object.techId = facility.deviceId;
    if (object.name.trimmed().isEmpty())
        object.name = facilityTitle(facility);
    return object;
}

} // namespace zt
