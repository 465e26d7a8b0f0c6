/*
 * Reads ISO-8601 text into epoch milliseconds by the cheapest route first: fields read by hand,
 * then either kept offsets of the local zone or plain arithmetic on the offset in the text. What
 * that route declines, isoDateTimeMsecs() hands to parseIsoDateTime().
 */
#include "base/IsoInstant.h"

#include "base/IsoDateTimeFields.h"
#include "base/LocalTimeOffsets.h"
#include "base/TimeTexts.h"

namespace zt {

std::optional<IsoInstant> knownIsoInstant(const QString& text)
{
    const std::optional<IsoDateTimeFields> fields = readIsoDateTimeFields(text);
    if (!fields)
        return std::nullopt;
    if (!fields->offsetSeconds) {
        const std::optional<LocalInstant> local = knownLocalInstant(fields->date, fields->time);
        if (!local)
            return std::nullopt;
        return IsoInstant{local->msecs, true, local->offsetSeconds, local->daylightTime};
    }
    const int offset = *fields->offsetSeconds;
    if (!isKnownUtcOffset(offset))
        return std::nullopt;
    // The fields count as UTC first and the offset then comes off: 10:00 at +03:00 is 10:00 UTC
    // less 10800 s, so 07:00 UTC.
    const qint64 wallMs = QDateTime(fields->date, fields->time, Qt::UTC).toMSecsSinceEpoch();
    return IsoInstant{wallMs - qint64(offset) * 1000, false, offset, false};
}

std::optional<qint64> isoDateTimeMsecs(const QString& text)
{
    if (const std::optional<IsoInstant> known = knownIsoInstant(text))
        return known->msecs;
    if (const std::optional<QDateTime> parsed = parseIsoDateTime(text))
        return parsed->toMSecsSinceEpoch();
    return std::nullopt;
}

} // namespace zt
