/*
 * Converts one prepared event to its spool record and back, and to the operators' log line. toJson
 * and fromJson have to agree on every key, and the member code travels as "eventCode". The
 * identity fields must be present on reading, while the others fall back to a default or stay
 * unset, which is what lets toJson leave some of them out.
 */
#include "areas/relay/model/CmsEvent.h"

#include "areas/relay/model/CidCodeRule.h"
#include "areas/relay/records/DateTimeText.h"
#include "areas/relay/records/RecordFields.h"
#include "base/TextForm.h"

namespace zt {

QString CmsEvent::qualifiedCode() const
{
    // The temporary rule borrows the key format, so events and rules are spelled alike; its
    // enabled flag keeps the default and plays no part in the key.
    return CidCodeRule{code, restore}.key();
}

QString CmsEvent::toString() const
{
    return QStringLiteral("CmsEvent(объект=") + objectNumber + QStringLiteral(", ") +
           qualifiedCode() + QStringLiteral(", раздел=") + QString::number(partition) +
           QStringLiteral(", шлейф=") + QString::number(zone) + QStringLiteral(", источник=") +
           textValue(sourceCode) + u')';
}

QJsonObject CmsEvent::toJson() const
{
    QJsonObject json{{QStringLiteral("id"), id},
                     {QStringLiteral("createdAt"), isoDateTimeText(createdAt)},
                     {QStringLiteral("objectNumber"), objectNumber},
                     {QStringLiteral("eventCode"), code},
                     {QStringLiteral("restore"), restore},
                     {QStringLiteral("partition"), partition},
                     {QStringLiteral("zone"), zone}};
    // Each of these tests presence, not content: a description that is set but empty is still
    // written.
    if (eventAt)
        json.insert(QStringLiteral("eventAt"), isoDateTimeText(*eventAt));
    if (hubId)
        json.insert(QStringLiteral("hubId"), *hubId);
    if (sourceCode)
        json.insert(QStringLiteral("sourceCode"), *sourceCode);
    if (description)
        json.insert(QStringLiteral("description"), *description);
    // Written only as true. Absence has to read back as false, so the default in fromJson must
    // stay false or ordinary records would turn into link tests.
    if (linkTest)
        json.insert(QStringLiteral("linkTest"), true);
    return json;
}

CmsEvent CmsEvent::fromJson(const QJsonObject& json)
{
    using namespace record;
    CmsEvent event;
    event.id = requiredString(json, QLatin1StringView("id"));
    event.createdAt = requiredDateTime(json, QLatin1StringView("createdAt"));
    event.objectNumber = requiredString(json, QLatin1StringView("objectNumber"));
    event.code = requiredInteger(json, QLatin1StringView("eventCode"));
    event.restore = requiredBool(json, QLatin1StringView("restore"));
    // Partition and zone are always written, yet a record without them still loads, with 0
    // standing for none.
    event.partition = integer(json, QLatin1StringView("partition"), 0);
    event.zone = integer(json, QLatin1StringView("zone"), 0);
    event.eventAt = optionalDateTime(json, QLatin1StringView("eventAt"));
    event.hubId = optionalString(json, QLatin1StringView("hubId"));
    event.sourceCode = optionalString(json, QLatin1StringView("sourceCode"));
    event.description = optionalString(json, QLatin1StringView("description"));
    event.linkTest = boolean(json, QLatin1StringView("linkTest"), false);
    return event;
}

} // namespace zt
