/*
 * Turns a JSON object into a JournalEvent and derives dates and comparison keys from it. The
 * reading accepts two shapes of "type" and hands the readers several key names for the alarm type
 * and the event date. The derived methods work from the stored texts on each call, so a changed
 * field shows in them at once.
 */
#include "areas/journal/JournalEvent.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

#include <cmath>

namespace zt {

namespace {

// A finite number, or a text that reads as one: a place that is not a number cannot be shown
// on a map, so it is no place at all.
std::optional<double> coordinate(const QJsonValue& value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // A text such as "inf" converts with ok set, so the flag alone does not prove a usable number.
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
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
    // A plain text gives the name alone, an object gives name and description, and any other kind
    // leaves both absent.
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
    // Each coordinate is read on its own, so one can be present without the other and a user of
    // the place must check both.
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

std::optional<QDateTime> JournalEvent::eventAt() const
{
    if (eventDate) {
        // A present but unreadable eventDate falls through to createDate, just as a missing one
        // does.
        if (std::optional<QDateTime> at = parseIsoDateTime(*eventDate))
            return at;
    }
    return createdAt();
}

QString JournalEvent::typeKey() const
{
    // "alarm" and "ALARM" give one key, so callers can compare without regard to the case the
    // server used.
    return typeName.value_or(QString()).toUpper();
}

QString JournalEvent::codeKey() const
{
    return eventCode.value_or(QString()).toUpper();
}

QString JournalEvent::severityKey() const
{
    return severity.value_or(QString()).toUpper();
}

bool JournalEvent::hasKnownCode() const
{
    // Tested on the upper-cased key, so "unknown" and "Unknown" are turned down as well.
    const QString key = codeKey();
    return !key.isEmpty() && key != u"UNKNOWN";
}

QString JournalEvent::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
