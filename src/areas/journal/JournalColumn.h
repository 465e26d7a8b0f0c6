#pragma once

#include "base/Enumeration.h"

namespace zt {

// The journal table's columns in display order. Remembered widths are stored under these names,
// so renaming a value loses the user's layout.
ZT_ENUM(JournalColumn, notifiedAt, hubId, objectNumber, objectName, event, address, eventAt)

// In logical pixels; used until the user resizes the column.
int defaultColumnWidth(JournalColumn column);

} // namespace zt
