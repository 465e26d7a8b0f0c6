/*
 * Reads one queue alarm from JSON without judging it: a missing key does not fail the read, and
 * fetchUnassignedAlarms() keeps the entry. The level stays as sent, and isHighPriority()
 * interprets it later.
 */
#include "areas/dispatch/DispatcherAlarm.h"

#include "api/envelope/JsonReaders.h"
#include "areas/dispatch/DispatcherJsonFields.h"
#include "base/TextForm.h"

namespace zt {

DispatcherAlarm DispatcherAlarm::fromJson(const QJsonObject& json)
{
    return DispatcherAlarm{.id = json::text(json, "id"),
                           .level = json::text(json, "level"),
                           .address = json::text(json, {"address", "hubAddress"}),
                           .message = json::text(json, "message"),
                           .alarmLat = dispatcherCoordinate(json.value(QLatin1String("alarmLat"))),
                           .alarmLon = dispatcherCoordinate(json.value(QLatin1String("alarmLon")))};
}

QString DispatcherAlarm::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
