#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The zone types a device knows, by their algorithm codes 1 to 10 in code order; code 10 is
// the key zone, over which a group is armed and disarmed.
QList<int> zoneTypeCodes();

// The label of a zone type in the current language; none for a code the device does not know.
std::optional<QString> zoneTypeLabel(int code);

} // namespace zt
