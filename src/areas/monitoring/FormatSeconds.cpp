/*
 * Writes a span of seconds as a clock-like text.
 */
#include "areas/monitoring/FormatSeconds.h"

#include <algorithm>

namespace zt {

QString formatSeconds(std::optional<int> seconds)
{
    if (!seconds)
        return QStringLiteral("—");
    const qint64 total = std::max<qint64>(0, *seconds);
    const auto two = [](qint64 value) { return QString::number(value).rightJustified(2, u'0'); };
    // For 3725: 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 3725 % 60 is 5, giving
    // "01:02:05".
    return two(total / 3600) + u':' + two(total % 3600 / 60) + u':' + two(total % 60);
}

} // namespace zt
