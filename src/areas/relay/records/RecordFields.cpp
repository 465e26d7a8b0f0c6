/*
 * Reads typed fields out of stored JSON records and keeps an absent value apart from one of the
 * wrong type. The required readers call the ones that accept absence and add a failure for a
 * missing key, so each type check is written once. Numbers pass through toInt() and
 * truncatedInt(), date-times through optionalString() first. A failed check leaves as a
 * RelayRecordException that names the key and the problem.
 */
#include "areas/relay/records/RecordFields.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "areas/relay/records/DateTimeText.h"
#include "areas/relay/records/RelayRecordException.h"

#include <QtCore/QJsonValue>

#include <cmath>
#include <limits>

namespace zt::record {

namespace {

// The named readers take a key as a zero-terminated text, which a view need not be.
QByteArray keyName(QLatin1StringView key)
{
    // The copy ends in a zero. Callers pass constData() of the temporary, which lives until the
    // end of the full expression and so outlasts the reader's call.
    return QByteArray(key.data(), key.size());
}

// Being noreturn, it may stand at the end of a function that returns a value, as in
// requiredString().
[[noreturn]] void fail(const QString& key, RecordProblem problem)
{
    throw RelayRecordException(key, problem);
}

[[noreturn]] void fail(QLatin1StringView key, RecordProblem problem)
{
    fail(QString(key), problem);
}

// Key is a QString or a Latin-1 view; as a template it turns a view into a QString only when
// something fails.
template <class Key> int toInt(const QJsonValue& value, const Key& key)
{
    if (!value.isDouble())
        fail(key, RecordProblem::notNumber);
    const std::optional<int> number = truncatedInt(value.toDouble());
    if (!number)
        fail(key, RecordProblem::outOfRange);
    return *number;
}

} // namespace

std::optional<int> truncatedInt(double number)
{
    // NaN has to go here: it compares false with both limits below and would reach the cast.
    if (!std::isfinite(number))
        return std::nullopt;
    const double whole = std::trunc(number);
    // Checked before the cast, because casting a double that does not fit an int is undefined.
    // 2147483647.9 truncates to 2147483647 and passes; 2147483648 gives none.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

int integerValue(const QJsonValue& value, const QString& key, int fallback)
{
    return isPresent(value) ? toInt(value, key) : fallback;
}

QString text(const QJsonObject& object, QLatin1StringView key, const QString& fallback)
{
    return json::printedOrNone(object, keyName(key).constData()).value_or(fallback);
}

std::optional<QString> optionalString(const QJsonObject& object, QLatin1StringView key)
{
    // A stored record of ours that holds no text there is damaged, not a reply of the wrong
    // shape: it fails as a record, with the record's own text.
    try {
        return json::strictStringOrNone(object, keyName(key).constData());
    } catch (const JsonShapeFailure&) {
        fail(key, RecordProblem::notText);
    }
}

QString requiredString(const QJsonObject& object, QLatin1StringView key)
{
    if (std::optional<QString> text = optionalString(object, key))
        return *text;
    fail(key, RecordProblem::missing);
}

bool boolean(const QJsonObject& object, QLatin1StringView key, bool fallback)
{
    const QJsonValue value = object.value(key);
    if (!isPresent(value))
        return fallback;
    if (!value.isBool())
        fail(key, RecordProblem::notBool);
    return value.toBool();
}

bool requiredBool(const QJsonObject& object, QLatin1StringView key)
{
    // boolean() would answer absence with its fallback, so absence is ruled out first and the
    // false passed below is never the result.
    if (!isPresent(object.value(key)))
        fail(key, RecordProblem::missing);
    return boolean(object, key, false);
}

int integer(const QJsonObject& object, QLatin1StringView key, int fallback)
{
    const QJsonValue value = object.value(key);
    return isPresent(value) ? toInt(value, key) : fallback;
}

std::optional<int> optionalInteger(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!isPresent(value))
        return std::nullopt;
    return toInt(value, key);
}

int requiredInteger(const QJsonObject& object, QLatin1StringView key)
{
    if (std::optional<int> number = optionalInteger(object, key))
        return *number;
    fail(key, RecordProblem::missing);
}

std::optional<QDateTime> optionalDateTime(const QJsonObject& object, QLatin1StringView key)
{
    const std::optional<QString> text = optionalString(object, key);
    if (!text)
        return std::nullopt;
    // A value that is not a string has already failed as notText; a string that is no writable
    // date-time, an empty one included, fails here as notDate.
    std::optional<QDateTime> time = parseWritableIsoDateTime(*text);
    if (!time)
        fail(key, RecordProblem::notDate);
    return time;
}

QDateTime requiredDateTime(const QJsonObject& object, QLatin1StringView key)
{
    if (std::optional<QDateTime> time = optionalDateTime(object, key))
        return *time;
    fail(key, RecordProblem::missing);
}

} // namespace zt::record
