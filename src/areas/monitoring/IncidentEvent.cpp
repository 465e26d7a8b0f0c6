#include "areas/monitoring/IncidentEvent.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/IncidentJson.h"
#include "base/TextForm.h"

namespace zt {

using namespace incident_json;

QString IncidentEvent::toString() const
{
    return TextForm(*this).str();
}

IncidentEvent IncidentEvent::fromJson(const QJsonObject& json)
{
    IncidentEvent event;
    event.code = jsonText(firstPresent(json, {"eventCode", "code"})).toUpper();
    event.occurredAt = jsonText(json.value(QStringLiteral("occurredAt")));
    event.journalId = optionalText(json.value(QStringLiteral("journalId")));
    if (event.journalId && event.journalId->isEmpty())
        event.journalId.reset();
    return event;
}

} // namespace zt
