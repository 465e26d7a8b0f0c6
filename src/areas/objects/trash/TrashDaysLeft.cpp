#include "areas/objects/trash/TrashDaysLeft.h"

#include "areas/objects/trash/TrashedObject.h"

#include <algorithm>

namespace zt {

std::optional<qint64> trashDaysLeft(const TrashedObject& entry, const QDateTime& now)
{
    if (!entry.purgeAfter)
        return std::nullopt;
    // Milliseconds between any two dates Qt can hold stay far inside 64 bits.
    constexpr qint64 kDayMs = qint64(86'400'000);
    const qint64 leftMs = now.msecsTo(*entry.purgeAfter);
    return std::max<qint64>(0, leftMs / kDayMs);
}

} // namespace zt
