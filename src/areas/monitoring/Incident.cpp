/*
 * Reads an incident from the back end's JSON. Incident::fromJson copies the plain members, keeps
 * the source objects, and then derives the object's address, number, name, phone and schedule from
 * them. Lists are filtered on the way in, so notes without text, events without a code and
 * incomplete responder entries never reach the incident. The received object is kept whole beside
 * the parsed members.
 */
#include "areas/monitoring/Incident.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

namespace {

// The status comes in three shapes: an object, a plain string or separate members. An object
// settles the matter even when it yields no text; an empty string goes on to "statusName" and
// "statusCode".
QString resolveStatus(const QJsonObject& json)
{
    const QJsonValue status = json.value(QStringLiteral("status"));
    if (status.isObject())
        return json::text(status.toObject(), {"name", "code"});
    if (status.isString() && !status.toString().isEmpty())
        return status.toString();
    return json::text(json, {"statusName", "statusCode"});
}

// A value that is not an object, such as a string or null, counts as no source and does not throw.
std::optional<QJsonObject> sourceObject(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

// The member names under which each kind of source keeps the same fact. The initialisers in
// fromJson are positional: hub, noda, virtual object.
struct SourceKeys
{
    const char* hub;
    const char* noda;
    const char* virtualObject;
};

// Each fact is looked up on its own: when the hub has an address but no phone number, the phone
// number may still come from the noda.
QString fromSources(const Incident& incident, SourceKeys keys)
{
    // Pointers, so that the optional JSON objects are not copied for every lookup.
    const std::pair<const std::optional<QJsonObject>*, const char*> sources[] = {
        {&incident.hub, keys.hub},
        {&incident.noda, keys.noda},
        {&incident.virtualObject, keys.virtualObject}};
    for (const auto& [source, key] : sources) {
        if (!*source)
            continue;
        const QString text = json::text(**source, key);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QMap<QString, QString> readResponderStatuses(const QJsonObject& json)
{
    QMap<QString, QString> statuses;
    // The list itself must be one; an element of another shape is only skipped.
    for (const QJsonValue& element : json::list(json, "responderStatuses")) {
        if (!element.isObject())
            continue;
        const QJsonObject entry = element.toObject();
        const QString kind = json::text(entry, "kind");
        const QString entityId = json::text(entry, "entityId");
        const QString status = json::text(entry, "status").toLower();
        // An entry needs all three texts. A later entry for the same responder replaces the
        // earlier one; kind "Group", id "T-1" and status "ARRIVED" are stored as "group:T-1" with
        // "arrived".
        if (!kind.isEmpty() && !entityId.isEmpty() && !status.isEmpty())
            statuses.insert(Incident::responderKey(kind, entityId), status);
    }
    return statuses;
}

std::optional<int> timeToWork(const QJsonObject& json)
{
    const QString key = QStringLiteral("timeToWorkSeconds");
    const QJsonValue value = json.value(key);
    if (!isPresent(value))
        return std::nullopt;
    // Absent means unknown, but a present value that is not a number, such as "90", is a shape
    // failure.
    if (!value.isDouble())
        throw JsonShapeFailure(key);
    return looseInt(value);
}

} // namespace

QString Incident::toString() const
{
    return TextForm(*this).str();
}

QString Incident::responderKey(const QString& kind, const QString& entityId)
{
    // Only the kind is lower-cased; ids differing in case stay different responders. Storing and
    // looking up must both build the key here.
    return kind.toLower() + u':' + entityId;
}

Incident Incident::fromJson(const QJsonObject& json)
{
    Incident incident;
    incident.id = json::text(json, "id");
    incident.description = json::text(json, "description");
    incident.cause = json::text(json, "cause");
    incident.location = json::text(json, "location");
    incident.createDate = json::text(json, "createDate");
    incident.alarmLevel = json::text(json, "alarmLevel");
    incident.status = resolveStatus(json);
    incident.takenIntoWorkAt = json::textOrNone(json, "takenIntoWorkAt");
    incident.timeToWorkSeconds = timeToWork(json);
    incident.hub = sourceObject(json, "hub");
    incident.noda = sourceObject(json, "noda");
    incident.virtualObject = sourceObject(json, "virtualObject");
    // The three sources must be set before this point, since fromSources reads them from the
    // incident.
    incident.address = fromSources(incident, {"address", "address", "address"});
    incident.objectNumber = fromSources(incident, {"hubNumber", "nodaNumber", "objectNumber"});
    incident.objectName = fromSources(incident, {"facilityName", "displayName", "title"});
    incident.phoneNumber = fromSources(incident, {"phoneNumber", "phoneNumber", "phoneNumber"});
    incident.workSchedule = fromSources(incident, {"workSchedule", "workSchedule", "workSchedule"});
    incident.historyList = json::objects(json, "historyList");
    for (const QJsonObject& element : json::objects(json, "objectNotes")) {
        ObjectNote note = ObjectNote::fromJson(element);
        if (!note.text.trimmed().isEmpty())
            incident.objectNotes.append(std::move(note));
    }
    incident.responderStatuses = readResponderStatuses(json);
    for (const QJsonObject& element : json::objects(json, "events")) {
        IncidentEvent event = IncidentEvent::fromJson(element);
        // The code is already upper case and may have come from either of two keys; an event with
        // neither is dropped.
        if (!event.code.isEmpty())
            incident.events.append(std::move(event));
    }
    // Members not parsed here remain reachable through raw; readLatitude and readLongitude look
    // there first.
    incident.raw = json;
    return incident;
}

} // namespace zt
