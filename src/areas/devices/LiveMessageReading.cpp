#include "areas/devices/LiveMessageReading.h"

#include "api/envelope/JsonValues.h"

#include <QtCore/QJsonArray>

#include <cmath>
#include <initializer_list>

namespace zt {

namespace {

// A key holding null is as good as absent: the server writes null for "not known".
std::optional<QJsonValue> firstPresent(const QJsonObject& entry,
                                       std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QJsonValue value = entry.value(QLatin1String(key));
        if (!value.isNull() && !value.isUndefined())
            return value;
    }
    return std::nullopt;
}

std::optional<int> numberOfFirst(const QJsonObject& entry, std::initializer_list<const char*> keys)
{
    const std::optional<QJsonValue> value = firstPresent(entry, keys);
    return value ? entryNumber(*value) : std::nullopt;
}

} // namespace

std::optional<QJsonObject> readPayloadMap(const QJsonObject& message)
{
    const QJsonValue payload = message.value(QLatin1String("payload"));
    if (!payload.isObject())
        return std::nullopt;
    return payload.toObject();
}

QJsonObject deviceStatusPayload(const QJsonObject& message)
{
    return readPayloadMap(message).value_or(message);
}

QList<QJsonObject> readPayloadList(const QJsonObject& message)
{
    return asMapList(message.value(QLatin1String("payload")));
}

QString payloadDeviceId(const QJsonObject& entry, const QJsonObject& message)
{
    const char* key = "deviceId";
    std::optional<QJsonValue> value = firstPresent(entry, {key});
    if (!value)
        value = firstPresent(message, {key});
    return value ? jsonText(*value) : QString();
}

std::optional<int> entryNumber(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::isfinite(number) && number == std::trunc(number) && number >= INT_MIN &&
            number <= INT_MAX)
            return int(number);
    }
    bool ok = false;
    const int parsed = jsonText(value).toInt(&ok, 10);
    return ok ? std::optional<int>(parsed) : std::nullopt;
}

std::optional<int> zoneNumberOf(const QJsonObject& entry)
{
    return numberOfFirst(entry, {"zoneNum", "zoneNumber", "zoneId"});
}

std::optional<int> partitionNumberOf(const QJsonObject& entry)
{
    return numberOfFirst(entry, {"partitionNum", "partitionNumber", "partitionId"});
}

} // namespace zt
