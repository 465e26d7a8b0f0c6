/*
 * Reads an object's sleep fields from its raw row on each call.
 */
#include "areas/objects/ObjectSleep.h"

#include "api/envelope/JsonReaders.h"
#include "areas/objects/MonitoredObject.h"

namespace zt {

std::optional<QString> objectSleepUntil(const MonitoredObject& object)
{
    return json::textOrNone(object.raw, "sleepUntil");
}

std::optional<QString> objectSleepReason(const MonitoredObject& object)
{
    return json::textOrNone(object.raw, "sleepReason");
}

bool isObjectSleeping(const MonitoredObject& object)
{
    // Absent and empty both mean awake; the time is not compared with the clock.
    return !objectSleepUntil(object).value_or(QString()).isEmpty();
}

} // namespace zt
