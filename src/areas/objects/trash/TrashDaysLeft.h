#pragma once

#include <QtCore/QDateTime>

#include <optional>

namespace zt {

struct TrashedObject;

// Whole days from now until the entry's purge date, cut toward zero and never below 0; none
// without a purge date. A purge date in the year 9999 is still a count of days, not an
// overflow.
std::optional<qint64> trashDaysLeft(const TrashedObject& entry, const QDateTime& now);

} // namespace zt
