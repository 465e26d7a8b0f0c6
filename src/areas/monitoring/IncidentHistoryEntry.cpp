#include "areas/monitoring/IncidentHistoryEntry.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/IncidentJson.h"
#include "base/TextForm.h"

namespace zt {

using namespace incident_json;

QString IncidentHistoryEntry::toString() const
{
    return TextForm(*this).str();
}

IncidentHistoryEntry IncidentHistoryEntry::fromJson(const QJsonObject& json)
{
    IncidentHistoryEntry entry;
    entry.createDate = jsonText(json.value(QStringLiteral("createDate")));
    entry.label = jsonText(json.value(QStringLiteral("label")));
    const QJsonValue severity = json.value(QStringLiteral("severity"));
    if (isPresent(severity))
        entry.severity = jsonText(severity).toUpper();
    entry.comment = trimToNull(optionalText(json.value(QStringLiteral("comment"))));
    const QJsonValue employee = json.value(QStringLiteral("employee"));
    if (employee.isObject())
        entry.employeeName =
            trimToNull(optionalText(employee.toObject().value(QStringLiteral("name"))));
    return entry;
}

} // namespace zt
