#pragma once

#include "areas/devices/DeviceLiveStates.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

using EntryNumberOf = std::optional<int> (*)(const QJsonObject&);

// Merges one zone or partition entry into the device's list: an entry with the same number
// takes the item's keys over its own (keys the item lacks keep their values), a new number is
// appended; the list stays ascending by number (an entry without one sorts as 0). An item that
// carries no number of its own gets it under numberKey.
NumberedEntries upsertNumberedEntry(NumberedEntries map, const QString& device, int number,
                                    QJsonObject item, EntryNumberOf numberOf,
                                    const QString& numberKey);

} // namespace zt
