/*
 * Turns one JSON action of an incident's history into a value for the timeline, with defaults or
 * absent members where optional parts are missing.
 */
#include "areas/monitoring/IncidentHistoryEntry.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

QString IncidentHistoryEntry::toString() const
{
    return TextForm(*this).str();
}

IncidentHistoryEntry IncidentHistoryEntry::fromJson(const QJsonObject& json)
{
    IncidentHistoryEntry entry;
    entry.createDate = json::text(json, "createDate");
    entry.label = json::text(json, "label");
    // Without a severity the entry keeps the struct's "INFO"; "warning" is stored as "WARNING".
    if (const std::optional<QString> severity = json::textOrNone(json, "severity"))
        entry.severity = severity->toUpper();
    entry.comment = json::trimmedOrNone(json, "comment");
    const QJsonValue employee = json.value(QStringLiteral("employee"));
    // An employee that is no object leaves the name absent and does not fail the entry.
    if (employee.isObject())
        entry.employeeName = json::trimmedOrNone(employee.toObject(), "name");
    return entry;
}

} // namespace zt
