/*
 * Finds the useful part of an answer whose envelope varies. extractMapList searches widely through
 * findListInBody, while extractDataList and parseUserAccessList look only at the body or its
 * "data". These end in asMapList, which keeps the maps; parsePartitionNames instead reads a map
 * keyed by number.
 */
#include "areas/devices/DeviceListBodies.h"

#include "api/envelope/JsonValues.h"

namespace zt {

QJsonArray findListInBody(const QJsonValue& body)
{
    if (body.isArray())
        return body.toArray();
    if (!body.isObject())
        return {};
    const QJsonObject map = body.toObject();
    // The order of the keys is their rank, and a map is searched inside before the next key is
    // tried: {"items": [1], "data": {"content": [2]}} gives [2]. An empty list counts as found and
    // ends the search.
    for (const char* key : {"data", "items", "zones", "content", "events", "list"}) {
        const QJsonValue candidate = map.value(QLatin1StringView(key));
        if (candidate.isArray())
            return candidate.toArray();
        if (candidate.isObject()) {
            const QJsonObject inner = candidate.toObject();
            for (const char* innerKey : {"data", "content"}) {
                const QJsonValue list = inner.value(QLatin1StringView(innerKey));
                if (list.isArray())
                    return list.toArray();
            }
        }
    }
    // QJsonObject iterates in sorted key order, not as sent, so {"b": [2], "a": [1]} gives [1].
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().isArray())
            return it.value().toArray();
    }
    return {};
}

QList<QJsonObject> extractMapList(const QJsonValue& body)
{
    return asMapList(findListInBody(body));
}

QList<QJsonObject> toMapList(const QJsonValue& value)
{
    return asMapList(value);
}

QList<QJsonObject> extractDataList(const QJsonValue& body)
{
    return asMapList(body.isObject() ? body.toObject().value(QLatin1StringView("data")) : body);
}

QList<QJsonObject> parseUserAccessList(const QJsonValue& body)
{
    if (body.isArray())
        return asMapList(body);
    if (body.isObject())
        return asMapList(body.toObject().value(QLatin1StringView("data")));
    return {};
}

QMap<int, QString> parsePartitionNames(const QJsonValue& body)
{
    QJsonValue source = body;
    // A null "data" leaves the body itself as the source; a "data" that holds a list replaces it
    // and so gives no names.
    if (body.isObject() && isPresent(body.toObject().value(QLatin1StringView("data"))))
        source = body.toObject().value(QLatin1StringView("data"));
    QMap<int, QString> names;
    if (!source.isObject())
        return names;
    const QJsonObject map = source.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        const int number = it.key().toInt(&ok);
        // Keys "01" and "1" both read as 1; the later one in key order, "1", overwrites the other.
        if (ok)
            names.insert(number, jsonText(it.value()));
    }
    return names;
}

} // namespace zt
