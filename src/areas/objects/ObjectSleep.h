#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

struct MonitoredObject;

// An object's sleep as the unified list sends it in the row: "sleepUntil" (seconds or
// milliseconds since the epoch, or ISO-8601) and "sleepReason", each as text, none when absent.
std::optional<QString> objectSleepUntil(const MonitoredObject& object);
std::optional<QString> objectSleepReason(const MonitoredObject& object);
// "sleepUntil" is there and not empty.
bool isObjectSleeping(const MonitoredObject& object);

} // namespace zt
