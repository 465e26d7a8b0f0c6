/*
 * Stores a hub's number at a receiver as JSON and reads it back, with a missing partition meaning
 * the whole hub in both directions.
 */
#include "areas/relay/model/ObjectMappingEntry.h"

#include "areas/relay/records/RecordFields.h"
#include "base/TextForm.h"

namespace zt {

QJsonObject ObjectMappingEntry::toJson() const
{
    QJsonObject json{{QStringLiteral("hubId"), hubId},
                     {QStringLiteral("objectNumber"), objectNumber}};
    // Tests presence, not value: partition 0 is written too.
    if (partitionNum)
        json.insert(QStringLiteral("partitionNum"), *partitionNum);
    return json;
}

ObjectMappingEntry ObjectMappingEntry::fromJson(const QJsonObject& json)
{
    // Values follow the member order; swapping the two texts would still compile.
    return ObjectMappingEntry{record::text(json, QLatin1StringView("hubId")),
                              record::text(json, QLatin1StringView("objectNumber")),
                              record::optionalInteger(json, QLatin1StringView("partitionNum"))};
}

QString ObjectMappingEntry::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
