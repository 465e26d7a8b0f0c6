#include "areas/journal/JournalEvent.h"

#include "base/OptionalHash.h"
#include "base/TextForm.h"

namespace zt {

QString JournalEvent::toString() const
{
    return TextForm("JournalEvent")
        .field("id", id)
        .field("event", event)
        .field("user", user)
        .field("address", address)
        .field("createDate", createDate)
        .field("hubNumber", hubNumber)
        .field("hubId", hubId)
        .field("typeName", typeName)
        .field("typeDescription", typeDescription)
        .field("alarmType", alarmType)
        .field("latitude", latitude)
        .field("longitude", longitude)
        .field("eventCode", eventCode)
        .field("severity", severity)
        .field("objectName", objectName)
        .field("incidentId", incidentId)
        .field("eventDate", eventDate)
        .str();
}

size_t qHash(const JournalEvent& event, size_t seed)
{
    seed = qHashMulti(seed, event.id, event.event, event.user, event.address, event.createDate,
                      event.hubNumber, event.hubId);
    for (const auto* text : {&event.typeName, &event.typeDescription, &event.alarmType})
        seed = qHashMulti(seed, optionalHashKey(*text));
    seed = qHashMulti(seed, optionalHashKey(event.latitude), optionalHashKey(event.longitude));
    for (const auto* text : {&event.eventCode, &event.severity, &event.objectName,
                             &event.incidentId, &event.eventDate})
        seed = qHashMulti(seed, optionalHashKey(*text));
    return seed;
}

} // namespace zt
