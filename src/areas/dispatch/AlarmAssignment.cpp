/*
 * Reads a task from the server's JSON, where the same value can come under different keys. Where
 * two keys are listed, the first one leads: an object with only "id" set to "7" gives the alarmId
 * "7". Nothing is rejected here; DispatcherApi drops list entries that lack a team or an alarm id.
 */
#include "areas/dispatch/AlarmAssignment.h"

#include "api/envelope/JsonReaders.h"
#include "areas/dispatch/DispatcherJsonFields.h"
#include "base/TextForm.h"

namespace zt {

AlarmAssignment AlarmAssignment::fromJson(const QJsonObject& json)
{
    return AlarmAssignment{.gbrUserId = json::text(json, {"gbrUserId", "assignedGbrUserId"}),
                           .alarmId = json::text(json, {"alarmId", "id"}),
                           .alarmLat = dispatcherCoordinate(json.value(QLatin1String("alarmLat"))),
                           .alarmLon = dispatcherCoordinate(json.value(QLatin1String("alarmLon"))),
                           .address = json::text(json, {"hubAddress", "address"}),
                           .status = json::text(json, "status"),
                           .etaSeconds =
                               dispatcherWholeNumber(json.value(QLatin1String("etaSeconds")))};
}

QString AlarmAssignment::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
