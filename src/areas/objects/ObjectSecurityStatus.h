#pragma once

#include "kit/SecurityStatusView.h"

#include <QtCore/QString>

namespace zt {

struct MonitoredObject;

// The security state code of an object in upper case, from the freshest source its row has:
// the raw "status", "statusName" or "armState" text, else the code of the raw "partitionState"
// number, else the list's own statusName.
QString objectSecurityStatusCode(const MonitoredObject& object);
// That code as the card shows it.
SecurityStatusView objectSecurityStatus(const MonitoredObject& object);

} // namespace zt
