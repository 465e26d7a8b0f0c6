#include "areas/journal/JournalEvent.h"

#include "api/envelope/JsonValues.h"
#include "areas/journal/JournalFormatException.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

namespace zt {

namespace {

QString textOf(const QJsonObject& json, const char* key)
{
    return jsonText(json.value(QLatin1String(key)));
}

// A value that is present, as text, trimmed; none when missing or blank.
std::optional<QString> trimmedText(const QJsonValue& value)
{
    if (!isPresent(value))
        return std::nullopt;
    return trimToNull(jsonText(value));
}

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

// A member of the "type" object: a text or nothing; anything else makes the entry unreadable.
std::optional<QString> typeMember(const QJsonObject& type, const char* key)
{
    const QJsonValue value = type.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (!isPresent(value))
        return std::nullopt;
    throw JournalFormatException(QStringLiteral("type.") + QLatin1String(key));
}

} // namespace

JournalEvent JournalEvent::fromJson(const QJsonObject& json)
{
    JournalEvent entry;
    entry.id = textOf(json, "id");
    entry.event = textOf(json, "event");
    entry.user = textOf(json, "user");
    entry.address = textOf(json, "address");
    entry.createDate = textOf(json, "createDate");
    entry.hubNumber = textOf(json, "hubNumber");
    entry.hubId = textOf(json, "hubId");
    const QJsonValue type = json.value(QLatin1String("type"));
    if (type.isString()) {
        entry.typeName = type.toString();
    } else if (type.isObject()) {
        entry.typeName = typeMember(type.toObject(), "name");
        entry.typeDescription = typeMember(type.toObject(), "description");
    }
    const QJsonValue alarmType = firstPresent(json, {"alarmType", "alarmLevel"});
    if (isPresent(alarmType))
        entry.alarmType = jsonText(alarmType);
    entry.latitude = coordinate(json.value(QLatin1String("latitude")));
    entry.longitude = coordinate(json.value(QLatin1String("longitude")));
    entry.eventCode = trimmedText(json.value(QLatin1String("eventCode")));
    entry.severity = trimmedText(json.value(QLatin1String("severity")));
    entry.objectName = trimmedText(json.value(QLatin1String("objectName")));
    entry.incidentId = trimmedText(json.value(QLatin1String("incidentId")));
    entry.eventDate =
        trimmedText(firstPresent(json, {"eventDate", "eventTime", "eventCreateDate"}));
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
