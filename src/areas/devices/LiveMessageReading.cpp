/*
 * Takes alerts-channel messages apart: the payload as an object or a list, the device id, and zone
 * or partition numbers. The number readers pick a key first and then pass its value to one
 * tolerant integer parser, so unusable input ends as none.
 */
#include "areas/devices/LiveMessageReading.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"

#include <QtCore/QJsonArray>

#include <cmath>
#include <initializer_list>

namespace zt {

namespace {

std::optional<int> numberOfFirst(const QJsonObject& entry, std::initializer_list<const char*> keys)
{
    // Only the first present key counts: if zoneNum holds unreadable text, the result is none even
    // when zoneId holds a number.
    const QJsonValue value = firstPresent(entry, keys);
    return isPresent(value) ? entryNumber(value) : std::nullopt;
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
    return json::textOrNone(entry, "deviceId").value_or(json::text(message, "deviceId"));
}

std::optional<int> entryNumber(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The range is checked before the cast, since converting a double outside int is
        // undefined. So 3.0 gives 3, while 3.5 goes on to the text parse.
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
