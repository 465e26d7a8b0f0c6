/*
 * Converts a parsed time to UTC unless its spec is local, so a zoneless wall-clock reading stays
 * unshifted.
 */
#include "areas/monitoring/ShownDateTime.h"

#include "base/TimeTexts.h"

namespace zt {

std::optional<QDateTime> parseShownDateTime(const QString& text)
{
    std::optional<QDateTime> parsed = parseIsoDateTime(text);
    if (parsed && parsed->timeSpec() != Qt::LocalTime)
        return parsed->toUTC();
    return parsed;
}

} // namespace zt
