#include "areas/objects/MonitoredObjectJson.h"

#include "api/envelope/JsonValues.h"

#include <QtCore/QJsonArray>

namespace zt {

namespace {

// The text rule: absent and null read as the empty text, numbers and flags in their text form.
// With several keys the first one that is not null wins, an empty text included.
QString rowText(const QJsonObject& row, std::initializer_list<const char*> keys)
{
    return jsonText(firstPresent(row, keys));
}

// The texts of a list, empty ones dropped and none trimmed; anything but a list gives none.
QStringList rowTexts(const QJsonObject& row, const char* key)
{
    QStringList texts;
    for (const QJsonValue& element : row.value(QLatin1String(key)).toArray()) {
        const QString text = jsonText(element);
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts;
}

bool isTrue(const QJsonObject& row, const char* key)
{
    return row.value(QLatin1String(key)) == QJsonValue(true);
}

// Only the boolean false turns the flag off; a missing key leaves it on.
bool notFalse(const QJsonObject& row, const char* key)
{
    return row.value(QLatin1String(key)) != QJsonValue(false);
}

MonitoredObject baseRow(const QJsonObject& row, MonitoredObjectType type)
{
    MonitoredObject object;
    object.id = rowText(row, {"id"});
    object.type = type;
    object.address = rowText(row, {"address"});
    object.raw = row;
    object.monitoring = parseObjectMonitoring(row);
    return object;
}

} // namespace

MonitoredObject parseHubObjectRow(const QJsonObject& row)
{
    MonitoredObject object = baseRow(row, MonitoredObjectType::hub);
    object.number = rowText(row, {"hubNumber", "number"});
    object.name = rowText(row, {"facilityName"});
    object.contract = rowText(row, {"contractNumber"});
    object.techId = rowText(row, {"hubId", "id"});
    object.online = isTrue(row, "connected");
    object.statusName = rowText(row, {"statusName"});
    object.statusNameRus = rowText(row, {"statusNameRus"});
    object.onMonitoring = notFalse(row, "onMonitoring");
    return object;
}

MonitoredObject parseVirtualObjectRow(const QJsonObject& row)
{
    MonitoredObject object = baseRow(row, MonitoredObjectType::virtual_);
    object.number = rowText(row, {"objectNumber", "number"});
    object.name = rowText(row, {"title", "displayName", "name"});
    object.techId = rowText(row, {"nodaDeviceId", "deviceId"});
    const QJsonValue online = row.value(QLatin1String("online"));
    object.online = online.isBool() ? online.toBool() : isTrue(row, "enabled");
    object.onMonitoring = true;
    return object;
}

MonitoredObject parseNodaDeviceRow(const QJsonObject& row)
{
    MonitoredObject object = baseRow(row, MonitoredObjectType::noda);
    object.number = rowText(row, {"nodaNumber", "number"});
    object.name = rowText(row, {"title", "displayName", "name"});
    object.contract = rowText(row, {"contractNumber"});
    object.techId = rowText(row, {"deviceId", "nodaDeviceId", "id"});
    const QJsonValue online = row.value(QLatin1String("online"));
    if (online.isBool()) {
        object.online = online.toBool();
    } else {
        const QString status = rowText(row, {"status"});
        object.online = !status.isEmpty() && status.toUpper() != QLatin1String("OFFLINE_LOST");
    }
    object.statusName = rowText(row, {"statusName"});
    object.statusNameRus = rowText(row, {"statusNameRus"});
    object.onMonitoring = notFalse(row, "onMonitoring");
    return object;
}

MonitoringLink parseMonitoringLink(const QJsonObject& map)
{
    MonitoringLink link;
    if (isPresent(map.value(QLatin1String("state"))))
        link.state = rowText(map, {"state"});
    const QJsonValue company = map.value(QLatin1String("company"));
    if (company.isObject())
        link.company = parseMonitoringCompany(company.toObject());
    return link;
}

MonitoringCompany parseMonitoringCompany(const QJsonObject& map)
{
    MonitoringCompany company;
    company.name = rowText(map, {"name"});
    company.fullName = rowText(map, {"fullName"});
    company.logoUrl = rowText(map, {"logoUrl"});
    company.serviceRegions = rowTexts(map, "serviceRegions");
    company.pcnPhones = rowTexts(map, "pcnPhones");
    company.contactPhone = rowText(map, {"contactPhone"});
    company.website = rowText(map, {"website"});
    company.email = rowText(map, {"email"});
    company.address = rowText(map, {"address"});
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

} // namespace zt
