/*
 * Reads the incident history out of an answer's JSON, one entry for each object in its list.
 */
#include "areas/objects/card/HubIncidentHistoryItem.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

HubIncidentHistoryItem HubIncidentHistoryItem::fromJson(const QJsonObject& json)
{
    // Filled by position: the order must be that of the fields, and as all are strings the
    // compiler would not notice a swap.
    return {json::text(json, "title"), json::text(json, "message"), json::text(json, "createDate"),
            json::text(json, "createdBy"), json::text(json, "type")};
}

QString HubIncidentHistoryItem::toString() const
{
    return TextForm(*this).str();
}

QList<HubIncidentHistoryItem> readIncidentHistory(const QJsonValue& body)
{
    // A body that is not an object ends as an empty list too.
    const QJsonValue data = body.toObject().value(QStringLiteral("data"));
    QList<HubIncidentHistoryItem> entries;
    for (const QJsonValue& element : data.toArray()) {
        if (element.isObject())
            entries.append(HubIncidentHistoryItem::fromJson(element.toObject()));
    }
    return entries;
}

} // namespace zt
