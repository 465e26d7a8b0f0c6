#pragma once

#include "base/Enumeration.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt::record {

// Readers for the console's own stored records. Unlike the loose payload readers, a value of
// the wrong JSON type throws RelayRecordException: a record we wrote ourselves and can no longer
// read is damaged, and guessing a value for it would send wrong frames. The texts are read with
// the named readers of api/envelope/JsonReaders.h. The flags and numbers stay here: the
// service's readers of them (isTrue, looseInt) are lenient and would read a damaged record as a
// value.

// json::printedOrNone; a missing key or null gives the fallback.
QString text(const QJsonObject& object, QLatin1StringView key, const QString& fallback = {});
// json::strictStringOrNone: a JSON string; anything else but absence or null throws.
std::optional<QString> optionalString(const QJsonObject& object, QLatin1StringView key);
QString requiredString(const QJsonObject& object, QLatin1StringView key);
bool boolean(const QJsonObject& object, QLatin1StringView key, bool fallback);
// A JSON number truncated towards zero.
int integer(const QJsonObject& object, QLatin1StringView key, int fallback);
std::optional<int> optionalInteger(const QJsonObject& object, QLatin1StringView key);
int requiredInteger(const QJsonObject& object, QLatin1StringView key);
bool requiredBool(const QJsonObject& object, QLatin1StringView key);
// An ISO-8601 text; absence or null is none.
std::optional<QDateTime> optionalDateTime(const QJsonObject& object, QLatin1StringView key);
QDateTime requiredDateTime(const QJsonObject& object, QLatin1StringView key);
// An enumeration stored by its name. Anything but one of its names, of any type, reads as the
// fallback rather than throw: the record stays readable.
template <class E> E enumeration(const QJsonObject& object, QLatin1StringView key, E fallback)
{
    return enumFromName<E>(object.value(key).toString()).value_or(fallback);
}

// The same for one value that is not under a fixed key (a member of a map); key names it in
// the failure.
int integerValue(const QJsonValue& value, const QString& key, int fallback);

// A JSON number as an int, truncated towards zero; none when it is not finite or does not fit.
std::optional<int> truncatedInt(double number);

} // namespace zt::record
