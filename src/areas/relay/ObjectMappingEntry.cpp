/*
 * Converts an object mapping to and from JSON, and gives its text form and hash, with the
 * partition optional throughout.
 */
#include "areas/relay/ObjectMappingEntry.h"

#include "areas/relay/RecordFields.h"
#include "base/OptionalHash.h"
#include "base/TextForm.h"

namespace zt {

QJsonObject ObjectMappingEntry::toJson() const
{
    QJsonObject json{{QStringLiteral("hubId"), hubId},
                     {QStringLiteral("objectNumber"), objectNumber}};
    // Tests presence, not value: partition 0 is written, while an unset one leaves the key out
    // altogether.
    if (partitionNum)
        json.insert(QStringLiteral("partitionNum"), *partitionNum);
    return json;
}

ObjectMappingEntry ObjectMappingEntry::fromJson(const QJsonObject& json)
{
    // Filled by position, so these reads must follow the order in which the struct declares its
    // fields.
    return ObjectMappingEntry{record::text(json, QLatin1StringView("hubId")),
                              record::text(json, QLatin1StringView("objectNumber")),
                              record::optionalInteger(json, QLatin1StringView("partitionNum"))};
}

QString ObjectMappingEntry::toString() const
{
    return TextForm("ObjectMappingEntry")
        .field("hubId", hubId)
        .field("objectNumber", objectNumber)
        .field("partitionNum", partitionNum)
        .str();
}

size_t qHash(const ObjectMappingEntry& entry, size_t seed)
{
    // The optional partition goes in through optionalHashKey, as a key qHashMulti can take.
    return qHashMulti(seed, entry.hubId, entry.objectNumber, optionalHashKey(entry.partitionNum));
}

} // namespace zt
