#pragma once

#include <QtCore/QDate>
#include <QtCore/QStringView>
#include <QtCore/QTime>

#include <optional>

namespace zt {

// The fields of an ISO-8601 date-time text as the service writes them (see parseIsoDateTime),
// read by hand: a regular expression and the texts of its captures cost more than the rest of
// reading an incident.
struct IsoDateTimeFields
{
    QDate date;
    QTime time;
    // The offset from UTC the text names ("Z" is 0); none for local time. Not yet checked
    // against the widest offset a zone has.
    std::optional<int> offsetSeconds;
};

// None where the text has no date-time shape, or its date, time or offset minutes are out of
// range. One line break may end the text.
std::optional<IsoDateTimeFields> readIsoDateTimeFields(QStringView text);

// Whether a zone can have the offset: QTimeZone takes offsets of up to 14 hours either way.
constexpr bool isKnownUtcOffset(int offsetSeconds)
{
    return offsetSeconds >= -14 * 3600 && offsetSeconds <= 14 * 3600;
}

} // namespace zt
