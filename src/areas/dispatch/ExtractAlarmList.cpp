/*
 * Finds the alarm array in an answer by probing the body, then four keys in a fixed order, going
 * at most one object deeper under each.
 */
#include "areas/dispatch/ExtractAlarmList.h"

#include <QtCore/QJsonObject>

namespace zt {

QJsonArray extractAlarmList(const QJsonValue& body)
{
    if (body.isArray())
        return body.toArray();
    if (!body.isObject())
        return {};
    const QJsonObject object = body.toObject();
    for (const char* key : {"content", "data", "items", "alarms"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isArray())
            return value.toArray();
        if (!value.isObject())
            continue;
        // An object without a list under either inner key does not end the search: {"content": {},
        // "items": [1]} still gives [1].
        const QJsonObject inner = value.toObject();
        if (const QJsonValue data = inner.value(QLatin1String("data")); data.isArray())
            return data.toArray();
        if (const QJsonValue content = inner.value(QLatin1String("content")); content.isArray())
            return content.toArray();
    }
    return {};
}

} // namespace zt
