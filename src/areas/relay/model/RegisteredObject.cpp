/*
 * Turns one marked object into a JSON record and back. Reading accepts a missing or null "keys" as
 * an empty list, while any other value that is not an array ends it with an exception, so a
 * damaged record is not taken for an object without keys.
 */
#include "areas/relay/model/RegisteredObject.h"

#include "areas/relay/records/RecordFields.h"
#include "areas/relay/records/RelayRecordException.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

QJsonObject RegisteredObject::toJson() const
{
    return {{QStringLiteral("keys"), QJsonArray::fromStringList(keys)},
            {QStringLiteral("title"), title},
            {QStringLiteral("number"), number}};
}

RegisteredObject RegisteredObject::fromJson(const QJsonObject& json)
{
    RegisteredObject object;
    const QJsonValue keys = json.value(QLatin1StringView("keys"));
    if (keys.isArray()) {
        for (const QJsonValue& key : keys.toArray()) {
            const QString text = textValue(key);
            // Leaves the spelling of the other keys alone; trimming and lower-casing wait until
            // RegisteredObjects builds its key set.
            if (!text.isEmpty())
                object.keys.append(text);
        }
    } else if (!keys.isNull() && !keys.isUndefined()) {
        throw RelayRecordException(QStringLiteral("keys"), RecordProblem::notList);
    }
    object.title = record::text(json, QLatin1StringView("title"));
    object.number = record::text(json, QLatin1StringView("number"));
    return object;
}

QString RegisteredObject::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
