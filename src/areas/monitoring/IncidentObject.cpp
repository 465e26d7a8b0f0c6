#include "areas/monitoring/IncidentObject.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentJson.h"
#include "base/TimeTexts.h"

#include <QtCore/QJsonArray>

#include <algorithm>
#include <cmath>

namespace zt {

using namespace incident_json;

namespace {

bool isHubSourced(const Incident& incident)
{
    return incident.hub && !incident.noda && !incident.virtualObject;
}

std::optional<QString> hubDeviceId(const QJsonObject& hub)
{
    const QJsonArray devices = hub.value(QStringLiteral("devices")).toArray();
    if (!devices.isEmpty() && devices.first().isObject())
        return optionalText(devices.first().toObject().value(QStringLiteral("id")));
    return optionalText(firstPresent(hub, {"hubId", "id"}));
}

qint64 createdMs(const Incident& incident)
{
    const auto date = parseIsoDateTime(incident.createDate);
    return date ? date->toMSecsSinceEpoch() : 0;
}

} // namespace

QString objectLabel(const Incident& incident)
{
    const QString name = incident.objectName.isEmpty() ? incident.description : incident.objectName;
    QStringList parts;
    for (const QString& part : {incident.objectNumber, name}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(" / "));
}

QString incidentSourceKind(const Incident& incident)
{
    if (incident.hub)
        return QStringLiteral("hub");
    if (incident.noda)
        return QStringLiteral("noda-device");
    if (incident.virtualObject)
        return QStringLiteral("virtual-object");
    return QStringLiteral("unknown");
}

std::optional<QString> incidentDeviceId(const Incident& incident)
{
    if (isHubSourced(incident))
        return hubDeviceId(*incident.hub);
    if (incident.noda)
        return optionalText(incident.noda->value(QStringLiteral("deviceId")));
    if (incident.virtualObject)
        return optionalText(incident.virtualObject->value(QStringLiteral("nodaDeviceId")));
    return std::nullopt;
}

std::optional<int> incidentPartitionNumber(const Incident& incident)
{
    if (!incident.virtualObject)
        return std::nullopt;
    const QJsonValue value = firstPresent(*incident.virtualObject, {"partitionNum", "partition"});
    if (value.isDouble())
        return looseInt(value);
    if (!isPresent(value))
        return std::nullopt;
    bool ok = false;
    const int number = jsonText(value).toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<IncidentContactsKey> incidentContactsKey(const Incident& incident)
{
    const std::optional<QString> deviceId = incidentDeviceId(incident);
    if (!deviceId || deviceId->isEmpty())
        return std::nullopt;
    const QString kind = incidentSourceKind(incident);
    if (kind == QLatin1String("noda-device"))
        return IncidentContactsKey{kind, *deviceId, std::nullopt, std::nullopt};
    if (kind == QLatin1String("virtual-object"))
        return IncidentContactsKey{
            kind, *deviceId, incidentPartitionNumber(incident),
            optionalText(incident.virtualObject->value(QStringLiteral("id")))};
    return std::nullopt;
}

QList<Incident> sortIncidentsNewestFirst(QList<Incident> incidents)
{
    std::stable_sort(incidents.begin(), incidents.end(), [](const Incident& a, const Incident& b) {
        return createdMs(a) > createdMs(b);
    });
    return incidents;
}

} // namespace zt
