#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QList>

namespace zt {

// The objects list's part of the alerts channel: "OBJECTS_CHANGED" reloads it while it is shown,
// and a device's status ("NODA_DEVICE_STATE", "NODA_DEVICE_STATUS", "NODA_DEVICE_STATE_UPDATED")
// patches its rows at rank 1, after the devices' own state and card have taken it.
QList<LiveHandler> objectsLiveHandlers();

} // namespace zt
