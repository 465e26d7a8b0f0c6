/*
 * Writes the JSON text frames that subscribe to and query devices; it only builds them, and
 * sending is the caller's part.
 */
#include "areas/devices/DeviceSubscriptionFrames.h"

#include "api/envelope/JsonValues.h"

namespace zt {

namespace {

QString deviceFrame(const char* type, const QString& deviceId, const char* requestPrefix)
{
    // The three-argument arg() replaces in one pass, so a "%3" inside an id stays as it is.
    // compactJson quotes and escapes the id; type goes in raw and must be a plain literal.
    return QStringLiteral(R"({"type":"%1","deviceId":%2,"requestId":%3})")
        .arg(QLatin1String(type), compactJson(deviceId),
             compactJson(QLatin1String(requestPrefix) + deviceId));
}

} // namespace

QString objectsSubscribeFrame()
{
    return QStringLiteral(R"({"type":"SUBSCRIBE_OBJECTS_CHANGED"})");
}

QStringList deviceSnapshotFrames(const QString& deviceId)
{
    return {deviceFrame("SUBSCRIBE_NODA_DEVICE", deviceId, "req-state-"),
            deviceFrame("GET_DEVICE_STATE", deviceId, "req-state-"),
            deviceFrame("GET_ZONES", deviceId, "req-zones-"),
            deviceFrame("GET_PARTITIONS", deviceId, "req-parts-")};
}

QString deviceUnsubscribeFrame(const QString& deviceId)
{
    return deviceFrame("UNSUBSCRIBE_NODA_DEVICE", deviceId, "req-unsub-");
}

} // namespace zt
