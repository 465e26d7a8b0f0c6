#include "areas/relay/records/RecordFields.h"

#include "areas/relay/records/DateTimeText.h"
#include "areas/relay/records/RelayRecordException.h"
#include "base/TextForm.h"

#include <QtCore/QJsonValue>

#include <cmath>
#include <limits>

namespace zt::record {

namespace {

bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

[[noreturn]] void fail(const QString& key, RecordProblem problem)
{
    throw RelayRecordException(key, problem);
}

[[noreturn]] void fail(QLatin1StringView key, RecordProblem problem)
{
    fail(QString(key), problem);
}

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
    if (!std::isfinite(number))
        return std::nullopt;
    const double whole = std::trunc(number);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

int integerValue(const QJsonValue& value, const QString& key, int fallback)
{
    return isAbsent(value) ? fallback : toInt(value, key);
}

QString text(const QJsonObject& object, QLatin1StringView key, const QString& fallback)
{
    const QJsonValue value = object.value(key);
    return isAbsent(value) ? fallback : textValue(value);
}

std::optional<QString> optionalString(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (isAbsent(value))
        return std::nullopt;
    if (!value.isString())
        fail(key, RecordProblem::notText);
    return value.toString();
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
    if (isAbsent(value))
        return fallback;
    if (!value.isBool())
        fail(key, RecordProblem::notBool);
    return value.toBool();
}

bool requiredBool(const QJsonObject& object, QLatin1StringView key)
{
    if (isAbsent(object.value(key)))
        fail(key, RecordProblem::missing);
    return boolean(object, key, false);
}

int integer(const QJsonObject& object, QLatin1StringView key, int fallback)
{
    const QJsonValue value = object.value(key);
    return isAbsent(value) ? fallback : toInt(value, key);
}

std::optional<int> optionalInteger(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (isAbsent(value))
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
