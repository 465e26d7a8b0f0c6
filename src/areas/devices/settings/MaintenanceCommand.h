#pragma once

#include "areas/devices/DeviceLiveStates.h"
#include "base/Enumeration.h"

#include <QtCore/QString>

namespace zt {

// The one-off commands of a device's maintenance sections.
ZT_ENUM(MaintenanceCommand, fireReset, reboot, factoryReset)

// What the toast says when the device took the command.
QString maintenanceSuccessText(MaintenanceCommand command);
// Why the command was refused, by the answer's status; each names its command.
QString maintenanceErrorText(MaintenanceCommand command, int status);
// The command's own failure text, for a failure that is not an answer.
QString maintenanceFailureText(MaintenanceCommand command);

// True when one of the device's live zones is in a fire warning (2) or a fire alarm (3), its
// "state" a number or a text holding one.
bool hasFireZone(const DeviceLiveStates& live, const QString& deviceId);

} // namespace zt
