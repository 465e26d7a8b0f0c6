/*
 * Writes and finds the time stamp of a SIA message as fixed-width UTC text. Finding it takes two
 * steps: matchesAt() checks the shape of the text at an underscore, and only then does number()
 * read its digit groups. That order is what lets number() do without checks of its own.
 */
#include "areas/relay/protocols/SiaTimestamp.h"

#include "areas/relay/protocols/FrameFields.h"

#include <QtCore/QTimeZone>

namespace zt::sia {

namespace {

// The pattern, with 'd' for a decimal digit.
constexpr char kPattern[] = "_dd:dd:dd,dd-dd-dddd";
// Without the terminating zero, so 20 characters.
constexpr qsizetype kPatternSize = sizeof(kPattern) - 1;

// Does not check bounds: the caller must make sure that kPatternSize bytes are there from at on.
bool matchesAt(QByteArrayView text, qsizetype at)
{
    for (qsizetype i = 0; i < kPatternSize; ++i) {
        const char c = text[at + i];
        if (kPattern[i] == 'd' ? (c < '0' || c > '9') : c != kPattern[i])
            return false;
    }
    return true;
}

int number(QByteArrayView text, qsizetype at, int digits)
{
    int value = 0;
    for (int i = 0; i < digits; ++i)
        value = value * 10 + (text[at + i] - '0');
    return value;
}

} // namespace

void appendTimestamp(QByteArray& out, const QDateTime& utc)
{
    const QDate date = utc.date();
    const QTime time = utc.time();
    out.append('_');
    frame::appendLastDigits(out, time.hour(), 2);
    out.append(':');
    frame::appendLastDigits(out, time.minute(), 2);
    out.append(':');
    frame::appendLastDigits(out, time.second(), 2);
    out.append(',');
    frame::appendLastDigits(out, date.month(), 2);
    out.append('-');
    frame::appendLastDigits(out, date.day(), 2);
    out.append('-');
    // Receivers read exactly four digits: the last four, like every number field of a frame.
    frame::appendLastDigits(out, date.year(), 4);
}

std::optional<QDateTime> findTimestamp(QByteArrayView message)
{
    // An underscore that starts no stamp is passed over. One with fewer than 20 bytes left ends
    // the search, as later ones have even fewer.
    for (qsizetype at = message.indexOf('_'); at >= 0 && at + kPatternSize <= message.size();
         at = message.indexOf('_', at + 1)) {
        if (!matchesAt(message, at))
            continue;
        // Offsets count from the underscore: in _08:05:09,03-27-2024 the month is at 10, the day
        // at 13 and the year at 16.
        const QDate date(number(message, at + 16, 4), number(message, at + 10, 2),
                         number(message, at + 13, 2));
        const QTime time(number(message, at + 1, 2), number(message, at + 4, 2),
                         number(message, at + 7, 2));
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return QDateTime(date, time, QTimeZone::utc());
    }
    return std::nullopt;
}

} // namespace zt::sia
