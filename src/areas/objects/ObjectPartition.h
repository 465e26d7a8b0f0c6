#pragma once

#include <optional>

namespace zt {

struct MonitoredObject;

// The partition of the device that a virtual object stands for: the row's "partitionNum" as an
// integer (a number or a text holding one), none when it has none.
std::optional<int> objectPartitionNumber(const MonitoredObject& object);

} // namespace zt
