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
    event.journalId = json::nonEmptyOrNone(json, "journalId");
    return event;
}

} // namespace zt
