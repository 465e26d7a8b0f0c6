#include "areas/objects/MonitoredObjectJson.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"

#include <cmath>

namespace zt {

// Texts are read as sent (json::text): with several keys the first one that is not null wins,
// an empty text included. Lists of texts drop empty ones and trim none (json::texts).

namespace {

MonitoredObject baseRow(const QJsonObject& row, MonitoredObjectType type)
{
    MonitoredObject object;
    object.id = json::text(row, "id");
    object.type = type;
    object.address = json::text(row, "address");
    object.raw = row;
    object.monitoring = parseObjectMonitoring(row);
    return object;
}

} // namespace

MonitoredObject parseHubObjectRow(const QJsonObject& row)
{
    MonitoredObject object = baseRow(row, MonitoredObjectType::hub);
    object.number = json::text(row, {"hubNumber", "number"});
    object.name = json::text(row, "facilityName");
    object.contract = json::text(row, "contractNumber");
    object.techId = json::text(row, {"hubId", "id"});
    object.online = json::isTrue(row, "connected");
    object.statusName = json::text(row, "statusName");
    object.statusNameRus = json::text(row, "statusNameRus");
    object.onMonitoring = json::isNotFalse(row, "onMonitoring");
    return object;
}

MonitoredObject parseVirtualObjectRow(const QJsonObject& row)
{
    MonitoredObject object = baseRow(row, MonitoredObjectType::virtual_);
    object.number = json::text(row, {"objectNumber", "number"});
    object.name = json::text(row, {"title", "displayName", "name"});
    object.techId = json::text(row, {"nodaDeviceId", "deviceId"});
    const QJsonValue online = row.value(QLatin1String("online"));
    object.online = online.isBool() ? online.toBool() : json::isTrue(row, "enabled");
    object.onMonitoring = true;
    return object;
}

MonitoredObject parseNodaDeviceRow(const QJsonObject& row)
{
    MonitoredObject object = baseRow(row, MonitoredObjectType::noda);
    object.number = json::text(row, {"nodaNumber", "number"});
    object.name = json::text(row, {"title", "displayName", "name"});
    object.contract = json::text(row, "contractNumber");
    object.techId = json::text(row, {"deviceId", "nodaDeviceId", "id"});
    const QJsonValue online = row.value(QLatin1String("online"));
    if (online.isBool()) {
        object.online = online.toBool();
    } else {
        const QString status = json::text(row, "status");
        object.online = !status.isEmpty() && status.toUpper() != QLatin1String("OFFLINE_LOST");
    }
    object.statusName = json::text(row, "statusName");
    object.statusNameRus = json::text(row, "statusNameRus");
    object.onMonitoring = json::isNotFalse(row, "onMonitoring");
    return object;
}

MonitoringLink parseMonitoringLink(const QJsonObject& map)
{
    MonitoringLink link;
    if (std::optional<QString> state = json::textOrNone(map, "state"))
        link.state = std::move(*state);
    const QJsonValue company = map.value(QLatin1String("company"));
    if (company.isObject())
        link.company = parseMonitoringCompany(company.toObject());
    return link;
}

MonitoringCompany parseMonitoringCompany(const QJsonObject& map)
{
    MonitoringCompany company;
    company.name = json::text(map, "name");
    company.fullName = json::text(map, "fullName");
    company.logoUrl = json::text(map, "logoUrl");
    company.serviceRegions = json::texts(map, "serviceRegions");
    company.pcnPhones = json::texts(map, "pcnPhones");
    company.contactPhone = json::text(map, "contactPhone");
    company.website = json::text(map, "website");
    company.email = json::text(map, "email");
    company.address = json::text(map, "address");
    return company;
}

std::shared_ptr<const MonitoringLink> parseObjectMonitoring(const QJsonObject& row)
{
    const QJsonValue monitoring = row.value(QLatin1String("monitoring"));
    if (!monitoring.isObject())
        return nullptr;
    return std::make_shared<const MonitoringLink>(parseMonitoringLink(monitoring.toObject()));
}

int readLenientInt(const QJsonValue& value)
{
    return looseInt(value).value_or(0);
}

std::optional<double> objectCoordinate(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isUndefined() || value.isNull() || value.isArray() || value.isObject())
        return std::nullopt;
    bool ok = false;
    const QString text = jsonText(value).trimmed();
    const double number = text.toDouble(&ok);
    // An infinity or a NaN spelt out is no place on earth.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace zt
