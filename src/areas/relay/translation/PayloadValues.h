#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <initializer_list>
#include <optional>

namespace zt::payload {

// Readers for journal-entry payloads. The back end is loose about numbers versus texts and
// about null, so none of them fails: what cannot be read is none.

// The text form, trimmed; absent, null or blank is none.
std::optional<QString> text(const QJsonValue& value);
// A number truncated towards zero, or a text of an optional sign and decimal digits; none when
// it does not fit an int.
std::optional<int> integer(const QJsonValue& value);
// An ISO-8601 date, with or without a time.
std::optional<QDateTime> date(const QJsonValue& value);

// The raw value of the first key that holds something other than null; undefined when none
// does. Only that value is read, even when it then reads as none.
QJsonValue firstPresent(const QJsonObject& payload, std::initializer_list<QLatin1StringView> keys);
// The text of each key in turn; the first that is not none.
std::optional<QString> firstText(const QJsonObject& payload,
                                 std::initializer_list<QLatin1StringView> keys);

// Only the ASCII digits: a number written with separators (1-2, 12 34) still names the object.
QString digitsOnly(const QString& text);

} // namespace zt::payload
