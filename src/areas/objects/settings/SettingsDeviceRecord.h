#pragma once

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>

#include <optional>

namespace zt {

struct DeviceApiClients;
struct MonitoredObject;

// GET "noda/<id>" on the main device client, the id one path segment whatever it holds: the
// answer's "data" when that is an object, else the body when it is one, else none. A status of
// 400 or more fails as checkDeviceResponse has it, after logging the refusal.
QFuture<std::optional<QJsonObject>> fetchDeviceCard(const DeviceApiClients& clients,
                                                    const QString& deviceId);

// The record the settings dialog's device card reads: none, without a request, for a hub and
// for an object whose device id is blank; a failure is logged and reads as none, so that the
// card falls back to the object's own facts.
QFuture<std::optional<QJsonObject>> loadSettingsDeviceCard(const DeviceApiClients& clients,
                                                           const MonitoredObject& object);

} // namespace zt
