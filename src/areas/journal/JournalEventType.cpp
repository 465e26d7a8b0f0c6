/*
 * Converts a dictionary type between JSON and JournalEventType, with requiredText adding to the
 * strict reader the demand that the member be there.
 */
#include "areas/journal/JournalEventType.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "base/TextForm.h"

namespace zt {

namespace {

QString requiredText(const QJsonObject& json, const char* key)
{
    const std::optional<QString> value = json::strictStringOrNone(json, key);
    if (!value)
        throw JsonShapeFailure(QString::fromLatin1(key));
    return *value;
}

} // namespace

QString JournalEventType::toString() const
{
    return TextForm(*this).str();
}

JournalEventType JournalEventType::fromJson(const QJsonObject& json)
{
    // Braced values are evaluated left to right, so when both texts are missing the failure names
    // "id".
    return {requiredText(json, "id"), requiredText(json, "name"),
            json::strictStringOrNone(json, "description").value_or(QString())};
}

QJsonObject JournalEventType::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description}};
}

} // namespace zt
