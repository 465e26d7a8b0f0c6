#pragma once

#include "base/Enumeration.h"

namespace zt {

// The tabs of an object card; private to the card, hence the underscored printed name.
ZT_ENUM_AS(ObjectTabKind, "_TabKind", control, about, deviceOverview, selectedDeviceOverview,
           photos, logs, notes, hubHistory, commands, zones, partitions, users, history, engineers,
           contacts, gbrGroups, securityCompany, clientUsers, services)

} // namespace zt
