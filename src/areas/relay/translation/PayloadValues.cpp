/*
 * Reads whole numbers and dates from loosely typed JSON payloads, turning whatever cannot be read
 * into none instead of an error. A JSON number is truncated directly, while other values go
 * through their trimmed text and a strict parser.
 */
#include "areas/relay/translation/PayloadValues.h"

#include "api/envelope/JsonValues.h"
#include "areas/relay/records/DateTimeText.h"
#include "areas/relay/records/RecordFields.h"

#include <limits>

namespace zt::payload {

namespace {

// Compares against ASCII because QChar::isDigit() also accepts the digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

std::optional<int> decimalInt(const QString& text)
{
    qsizetype start = 0;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        start = 1;
    // An empty text or a lone sign has no digits to read.
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (!isAsciiDigit(text.at(i)))
            return std::nullopt;
    }
    // Parsed in 64 bits, so "3000000000" is read and then refused by the int range; a number
    // beyond 64 bits clears ok.
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

std::optional<int> integer(const QJsonObject& payload, json::Keys keys)
{
    const QJsonValue value = firstPresent(payload, keys);
    // A number must not go through decimalInt(), which refuses a decimal point: the number 2.7
    // gives 2, but the text "2.7" gives none.
    if (value.isDouble())
        return record::truncatedInt(value.toDouble());
    if (const std::optional<QString> t = json::trimmedPrintedOrNone(payload, keys))
        return decimalInt(*t);
    return std::nullopt;
}

std::optional<QDateTime> date(const QJsonObject& payload, json::Keys keys)
{
    if (const std::optional<QString> t = json::trimmedPrintedOrNone(payload, keys))
        return parseWritableIsoDateTime(*t);
    return std::nullopt;
}

} // namespace zt::payload
