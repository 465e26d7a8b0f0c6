#include "areas/relay/protocols/SiaTimestamp.h"

#include "areas/relay/protocols/FrameFields.h"

#include <QtCore/QTimeZone>

namespace zt::sia {

namespace {

// The pattern, with 'd' for a decimal digit.
constexpr char kPattern[] = "_dd:dd:dd,dd-dd-dddd";
constexpr qsizetype kPatternSize = sizeof(kPattern) - 1;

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

void appendNumber(QByteArray& out, int n)
{
    if (n < 0) {
        out.append('-');
        n = -n;
    }
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0)
        out.append(digits[--count]);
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
    appendNumber(out, date.year());
}

std::optional<QDateTime> findTimestamp(QByteArrayView message)
{
    for (qsizetype at = message.indexOf('_'); at >= 0 && at + kPatternSize <= message.size();
         at = message.indexOf('_', at + 1)) {
        if (!matchesAt(message, at))
            continue;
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
