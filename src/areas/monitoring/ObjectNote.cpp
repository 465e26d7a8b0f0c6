/*
 * Builds a note from the service's JSON object and gives it a text form.
 */
#include "areas/monitoring/ObjectNote.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/IncidentJson.h"
#include "areas/monitoring/LocalDateTime.h"
#include "base/TextForm.h"

namespace zt {

using namespace incident_json;

QString ObjectNote::toString() const
{
    return TextForm(*this).str();
}

ObjectNote ObjectNote::fromJson(const QJsonObject& json)
{
    ObjectNote note;
    note.id = jsonText(json.value(QStringLiteral("id")));
    // The text is accepted under any of these three names.
    note.text = jsonText(firstPresent(json, {"text", "note", "notes"}));
    note.expiresAt = parseLocalDateTime(json.value(QStringLiteral("expiresAt")));
    // Only a JSON true sets this flag and the next one: an absent member, null, 1 or the text
    // "true" leaves it false.
    note.autoDelete = json.value(QStringLiteral("autoDelete")) == QJsonValue(true);
    note.expired = json.value(QStringLiteral("expired")) == QJsonValue(true);
    note.createdAt = parseLocalDateTime(json.value(QStringLiteral("createdAt")));
    note.createdBy = optionalText(json.value(QStringLiteral("createdBy")));
    return note;
}

} // namespace zt
