#include "areas/journal/JournalEvent.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

namespace zt {

namespace {

// A number, or a text that reads as one.
std::optional<double> coordinate(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace

JournalEvent JournalEvent::fromJson(const QJsonObject& json)
{
    JournalEvent entry;
    entry.id = json::text(json, "id");
    entry.event = json::text(json, "event");
    entry.user = json::text(json, "user");
    entry.address = json::text(json, "address");
    entry.createDate = json::text(json, "createDate");
    entry.hubNumber = json::text(json, "hubNumber");
    entry.hubId = json::text(json, "hubId");
    const QJsonValue type = json.value(QLatin1String("type"));
    if (type.isString()) {
        entry.typeName = type.toString();
    } else if (type.isObject()) {
        // A member of the "type" object that is neither a text nor missing makes the entry
        // unreadable.
        const QString within = QStringLiteral("type");
        entry.typeName = json::strictStringOrNone(type.toObject(), "name", within);
        entry.typeDescription = json::strictStringOrNone(type.toObject(), "description", within);
    }
    entry.alarmType = json::textOrNone(json, {"alarmType", "alarmLevel"});
    entry.latitude = coordinate(json.value(QLatin1String("latitude")));
    entry.longitude = coordinate(json.value(QLatin1String("longitude")));
    entry.eventCode = json::trimmedOrNone(json, "eventCode");
    entry.severity = json::trimmedOrNone(json, "severity");
    entry.objectName = json::trimmedOrNone(json, "objectName");
    entry.incidentId = json::trimmedOrNone(json, "incidentId");
    entry.eventDate = json::trimmedOrNone(json, {"eventDate", "eventTime", "eventCreateDate"});
    return entry;
}

std::optional<QDateTime> JournalEvent::createdAt() const
{
    return parseIsoDateTime(createDate);
}

QString JournalEvent::typeKey() const
{
    return typeName.value_or(QString()).toUpper();
}

QString JournalEvent::codeKey() const
{
    return eventCode.value_or(QString()).toUpper();
}

QString JournalEvent::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
