#pragma once

#include "areas/objects/facilities/MyFacility.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// How a facility of a personal account reads on its tile, in the current language.

// The trimmed title; without one, deviceId + " · " + partition for a virtual object (the bare
// deviceId when it has no partition) and deviceId for a device.
QString facilityTitle(const MyFacility& facility);

// The label of a known arm state ("armed", "stay", ...); none for any other value.
std::optional<QString> armStateLabel(const std::optional<QString>& armState);
// "armed", "stay" and "partly_armed".
bool isArmedState(const std::optional<QString>& armState);
// Red for "alarm" and "fire", the accent for the armed states, grey otherwise (0xAARRGGBB).
quint32 facilityStateColour(const std::optional<QString>& armState);
// The service's own words first, then the arm state's label, else "Status unknown".
QString facilityStatusText(const MyFacility& facility);

// The facility's place: "/objects?hubId=" + the encoded deviceId, and "&partition=" + the
// number for a facility that has one.
QString facilityRoute(const MyFacility& facility);
// Whether a place names this facility: its deviceId, and the same partition or, for a place
// without one, none.
bool facilityIsAt(const MyFacility& facility, const QString& hubId, std::optional<int> partition);

} // namespace zt
