#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

// The instant of an ISO-8601 date-time text, as parseIsoDateTime() reads it, without a QDateTime.
struct IsoInstant
{
    // Milliseconds since the epoch.
    qint64 msecs = 0;
    // The text names no offset, so it is local time; then the offset and the daylight flag are
    // the local zone's.
    bool local = false;
    int offsetSeconds = 0;
    bool daylightTime = false;

    bool operator==(const IsoInstant&) const = default;
};

// Where the instant is known without building a QDateTime: a text with an offset, or local time
// in an hour whose offset is known (knownLocalInstant). None for any other text, readable or not;
// parseIsoDateTime() then tells what it is.
std::optional<IsoInstant> knownIsoInstant(const QString& text);

// The milliseconds since the epoch of parseIsoDateTime(text); none where it reads no time.
std::optional<qint64> isoDateTimeMsecs(const QString& text);

} // namespace zt
