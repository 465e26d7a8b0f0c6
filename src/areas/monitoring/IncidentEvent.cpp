#include "areas/monitoring/IncidentEvent.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

QString IncidentEvent::toString() const
{
    return TextForm(*this).str();
}

IncidentEvent IncidentEvent::fromJson(const QJsonObject& json)
{
    IncidentEvent event;
    event.code = json::text(json, {"eventCode", "code"}).toUpper();
    event.occurredAt = json::text(json, "occurredAt");
    // A blank id names no journal entry: the event is shown from the incident itself.
    event.journalId = json::trimmedOrNone(json, "journalId");
    return event;
}

} // namespace zt
