/*
 * Builds a bin entry from the service's JSON, field by field through the shared readers, and gives
 * it a text form.
 */
#include "areas/objects/trash/TrashedObject.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

namespace zt {

namespace {

std::optional<QDateTime> trashDateOf(const QJsonObject& json, const char* key)
{
    const QString text = json::text(json, key);
    // An empty text is none straight away and is not handed to the parser.
    return text.isEmpty() ? std::nullopt : parseIsoDateTime(text);
}

} // namespace

TrashedObject TrashedObject::fromJson(const QJsonObject& json)
{
    TrashedObject entry;
    entry.deviceId = json::text(json, "deviceId");
    entry.objectNumber = json::text(json, "objectNumber");
    entry.objectName = json::text(json, "objectName");
    entry.objectAddress = json::text(json, "objectAddress");
    entry.deletedAt = trashDateOf(json, "deletedAt");
    entry.purgeAfter = trashDateOf(json, "purgeAfter");
    entry.restorable = json::isTrue(json, "restorable");
    // The trimmed reading only decides whether there is a reason. A reason of three spaces is
    // dropped, while one with spaces around a word is stored with them.
    if (json::trimmedOrNone(json, "reason"))
        entry.reason = json::text(json, "reason");
    return entry;
}

QString TrashedObject::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
