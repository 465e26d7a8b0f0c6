#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// Readers for the device messages of the alerts channel. The server is loose about shapes, so
// none of them fails: a value they cannot use reads as none, empty or zero entries.

// The "payload" when it is a JSON object.
std::optional<QJsonObject> readPayloadMap(const QJsonObject& message);

// What a device-status message reports: its "payload" object, or else the message itself,
// whose top level then carries the status keys.
QJsonObject deviceStatusPayload(const QJsonObject& message);

// The JSON-object items of the "payload" when it is a list; other items are skipped.
QList<QJsonObject> readPayloadList(const QJsonObject& message);

// The entry's "deviceId", else the message's, as text; not trimmed, because the id is a key
// and the server sends it as the subscription used it.
QString payloadDeviceId(const QJsonObject& entry, const QJsonObject& message);

// An integral JSON number as it is; anything else parsed from its text as a decimal integer.
std::optional<int> entryNumber(const QJsonValue& value);

// The first present of "zoneNum", "zoneNumber", "zoneId" as a number.
std::optional<int> zoneNumberOf(const QJsonObject& entry);

// The first present of "partitionNum", "partitionNumber", "partitionId" as a number.
std::optional<int> partitionNumberOf(const QJsonObject& entry);

} // namespace zt
