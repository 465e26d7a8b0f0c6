/*
 * Formats service times for the tables: both functions share one parse and differ in the pattern
 * and in how they treat an empty text.
 */
#include "areas/devices/access/AccessTimes.h"

#include "base/TimeTexts.h"

namespace zt {

namespace access_times {

QString localTimeOr(const QString& text, const QString& format)
{
    const std::optional<QDateTime> time = parseIsoDateTime(text.trimmed());
    // The fallback is the text before trimming, exactly as it was received.
    return time ? time->toLocalTime().toString(format) : text;
}

} // namespace access_times

using namespace access_times;

QString assignedAtText(const QString& assignedAt)
{
    return localTimeOr(assignedAt, QStringLiteral("dd.MM.yyyy, HH:mm:ss"));
}

QString invitedAtText(const QString& invitedAt)
{
    if (invitedAt.isEmpty())
        return kNoTimeText.toString();
    return localTimeOr(invitedAt, QStringLiteral("dd.MM.yyyy, HH:mm"));
}

} // namespace zt
