#pragma once

#include "areas/devices/DeviceCardState.h"
#include "areas/devices/config/DeviceConfigLoads.h"
#include "areas/objects/MonitoredObject.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

struct AuthState;

// Why the object's device configuration cannot be changed now, in the current language: the
// device is offline (online flag false or state offline), its state is unknown (also online
// alone or asleep), or it is armed in any way; none while it is disarmed.
std::optional<QString> deviceConfigNotice(const MonitoredObject& object);

// A signed-in personal session, or one with the role personalUser, owner, installationEngineer
// or headOfInstallation; nobody without a session.
bool mayEditDeviceConfig(const AuthState& auth);

// The online flag is false or the security state reads offline.
bool deviceOffline(const MonitoredObject& object);

// The device the configuration screen shows: the object's own device id, except for a hub,
// whose device selected in the card counts (the hub's own device id while none is selected).
QString configScreenDeviceId(const MonitoredObject& object, const DeviceCardState& card);

// That device with the path its requests take: the noda path unless the object is a hub, and
// for a virtual object its partition.
DeviceConfigSource deviceConfigSource(const MonitoredObject& object, const DeviceCardState& card);

// The object the single-device panel shows its device's zones for: id and device id the
// device's, virtual or noda by the flag, offline, on monitoring, and the partition in its row
// ("partitionNum") when virtual and given.
MonitoredObject singleDeviceObject(const QString& deviceId, bool virtualObject,
                                   std::optional<int> partition);

} // namespace zt
