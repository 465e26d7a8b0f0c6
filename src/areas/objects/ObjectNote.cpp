#include "areas/objects/ObjectNote.h"

#include "api/envelope/JsonReaders.h"
#include "areas/objects/LocalDateTime.h"
#include "base/TextForm.h"

namespace zt {

QString ObjectNote::toString() const
{
    return TextForm(*this).str();
}

ObjectNote ObjectNote::fromJson(const QJsonObject& json)
{
    ObjectNote note;
    note.id = json::text(json, "id");
    note.text = json::text(json, {"text", "note", "notes"});
    note.expiresAt = parseLocalDateTime(json.value(QStringLiteral("expiresAt")));
    note.autoDelete = json::isTrue(json, "autoDelete");
    note.expired = json::isTrue(json, "expired");
    note.createdAt = parseLocalDateTime(json.value(QStringLiteral("createdAt")));
    note.createdBy = json::textOrNone(json, "createdBy");
    return note;
}

} // namespace zt
