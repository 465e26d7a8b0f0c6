#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

#include <memory>
#include <optional>

namespace zt {

// Readers of the object rows of the unified list. None of them fails: a missing key or a null
// reads as the empty text, zero or false, and values of an unexpected type are read as each
// field says. The row map is kept as it came as the object's raw map.

// A hub: "connected" true is online; on monitoring unless "onMonitoring" is the boolean false.
MonitoredObject parseHubObjectRow(const QJsonObject& row);
// A partition of a device shown as an object of its own: no contract or status names, always on
// monitoring; online from a boolean "online", else from "enabled" being true.
MonitoredObject parseVirtualObjectRow(const QJsonObject& row);
// A device of the maker's own line: online from a boolean "online", else from a "status" that
// is not empty and not "OFFLINE_LOST" in any letter case.
MonitoredObject parseNodaDeviceRow(const QJsonObject& row);

// The state is "NONE" when missing.
MonitoringLink parseMonitoringLink(const QJsonObject& map);
MonitoringCompany parseMonitoringCompany(const QJsonObject& map);
// The row's own "monitoring" read as a link when it is an object; null otherwise.
std::shared_ptr<const MonitoringLink> parseObjectMonitoring(const QJsonObject& row);

// A number's integer part (towards zero), or a text holding a decimal integer; 0 otherwise.
int readLenientInt(const QJsonValue& value);
// A number as it is, or a text that spells a real number in the C locale (a decimal comma does
// not); none otherwise.
std::optional<double> objectCoordinate(const QJsonValue& value);

} // namespace zt
