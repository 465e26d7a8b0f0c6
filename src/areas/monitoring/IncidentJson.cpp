/*
 * Helpers that read optional texts and lists of objects out of incident JSON. An absent member is
 * accepted, while a list of the wrong shape ends the read with an exception.
 */
#include "areas/monitoring/IncidentJson.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/IncidentFormatException.h"

#include <QtCore/QJsonArray>

namespace zt::incident_json {

std::optional<QString> optionalText(const QJsonValue& value)
{
    if (!isPresent(value))
        return std::nullopt;
    return jsonText(value);
}

QList<QJsonObject> objectList(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!isPresent(value))
        return {};
    if (!value.isArray())
        throw IncidentFormatException(key);
    const QJsonArray array = value.toArray();
    QList<QJsonObject> objects;
    objects.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // The first bad element ends the read and drops the objects gathered so far. With key
        // "events" and a text at index 2, the exception names "events[2]".
        if (!array.at(i).isObject())
            throw IncidentFormatException(key + u'[' + QString::number(i) + u']');
        objects.append(array.at(i).toObject());
    }
    return objects;
}

} // namespace zt::incident_json
