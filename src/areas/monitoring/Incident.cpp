#include "areas/monitoring/Incident.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/IncidentFormatException.h"
#include "areas/monitoring/IncidentJson.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

using namespace incident_json;

namespace {

QString resolveStatus(const QJsonObject& json)
{
    const QJsonValue status = json.value(QStringLiteral("status"));
    if (status.isObject())
        return jsonText(firstPresent(status.toObject(), {"name", "code"}));
    if (status.isString() && !status.toString().isEmpty())
        return status.toString();
    return jsonText(firstPresent(json, {"statusName", "statusCode"}));
}

std::optional<QJsonObject> sourceObject(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

struct SourceKeys
{
    const char* hub;
    const char* noda;
    const char* virtualObject;
};

QString fromSources(const Incident& incident, SourceKeys keys)
{
    const std::pair<const std::optional<QJsonObject>*, const char*> sources[] = {
        {&incident.hub, keys.hub},
        {&incident.noda, keys.noda},
        {&incident.virtualObject, keys.virtualObject}};
    for (const auto& [source, key] : sources) {
        if (!*source)
            continue;
        const QString text = jsonText((*source)->value(QLatin1String(key)));
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QMap<QString, QString> readResponderStatuses(const QJsonObject& json)
{
    const QString key = QStringLiteral("responderStatuses");
    const QJsonValue value = json.value(key);
    if (!isPresent(value))
        return {};
    if (!value.isArray())
        throw IncidentFormatException(key);
    QMap<QString, QString> statuses;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject entry = element.toObject();
        const QString kind = jsonText(entry.value(QStringLiteral("kind")));
        const QString entityId = jsonText(entry.value(QStringLiteral("entityId")));
        const QString status = jsonText(entry.value(QStringLiteral("status"))).toLower();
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
    if (!value.isDouble())
        throw IncidentFormatException(key);
    return looseInt(value);
}

} // namespace

QString Incident::toString() const
{
    return TextForm(*this).str();
}

QString Incident::responderKey(const QString& kind, const QString& entityId)
{
    return kind.toLower() + u':' + entityId;
}

Incident Incident::fromJson(const QJsonObject& json)
{
    Incident incident;
    incident.id = jsonText(json.value(QStringLiteral("id")));
    incident.description = jsonText(json.value(QStringLiteral("description")));
    incident.cause = jsonText(json.value(QStringLiteral("cause")));
    incident.location = jsonText(json.value(QStringLiteral("location")));
    incident.createDate = jsonText(json.value(QStringLiteral("createDate")));
    incident.alarmLevel = jsonText(json.value(QStringLiteral("alarmLevel")));
    incident.status = resolveStatus(json);
    incident.takenIntoWorkAt = optionalText(json.value(QStringLiteral("takenIntoWorkAt")));
    incident.timeToWorkSeconds = timeToWork(json);
    incident.hub = sourceObject(json, "hub");
    incident.noda = sourceObject(json, "noda");
    incident.virtualObject = sourceObject(json, "virtualObject");
    incident.address = fromSources(incident, {"address", "address", "address"});
    incident.objectNumber = fromSources(incident, {"hubNumber", "nodaNumber", "objectNumber"});
    incident.objectName = fromSources(incident, {"facilityName", "displayName", "title"});
    incident.phoneNumber = fromSources(incident, {"phoneNumber", "phoneNumber", "phoneNumber"});
    incident.workSchedule = fromSources(incident, {"workSchedule", "workSchedule", "workSchedule"});
    incident.historyList = objectList(json, QStringLiteral("historyList"));
    for (const QJsonObject& element : objectList(json, QStringLiteral("objectNotes"))) {
        ObjectNote note = ObjectNote::fromJson(element);
        if (!note.text.trimmed().isEmpty())
            incident.objectNotes.append(std::move(note));
    }
    incident.responderStatuses = readResponderStatuses(json);
    for (const QJsonObject& element : objectList(json, QStringLiteral("events"))) {
        IncidentEvent event = IncidentEvent::fromJson(element);
        if (!event.code.isEmpty())
            incident.events.append(std::move(event));
    }
    incident.raw = json;
    return incident;
}

} // namespace zt
