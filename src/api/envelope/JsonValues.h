#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>
#include <optional>

namespace zt {

// Readers for the loosely typed values of the service's JSON. None of them fails: a value of
// the wrong shape gives the empty or null result, because the service is not consistent about
// numbers versus texts and a screen must not break over it.

// The JSON-object elements of a list, in order; anything else in it is dropped. A value that
// is not a list gives an empty list.
QList<QJsonObject> asMapList(const QJsonValue& value);

// Missing and null are the same to the lenient readers: the service writes null for "not known".
inline bool isPresent(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

// The first of the keys whose value is present; undefined when none is.
QJsonValue firstPresent(const QJsonObject& object, std::initializer_list<const char*> keys);

// Null stays null; a text that is blank after trimming becomes null.
std::optional<QString> trimToNull(const std::optional<QString>& text);

// The envelope's "message" when it is a text; a number or an object there is not a message.
std::optional<QString> serverMessage(const QJsonValue& body);

// A number truncated towards zero, or a text holding a decimal integer, saturated at the int
// range's bounds; anything else (a NaN, a fraction in a text, a word) gives null.
std::optional<int> looseInt(const QJsonValue& value);

// The envelope's "code" as an integer, whether the service sent it as a number or a text.
inline std::optional<int> apiErrorCode(const QJsonValue& value)
{
    return looseInt(value);
}

// A value as text: a text as it is, a whole number in all its digits and any other number in
// its shortest form, a flag as true or false;
// anything else (absent, null, a list, an object) as the empty text.
QString jsonText(const QJsonValue& value);

// Any value as compact JSON: texts keep their quotes, an absent value reads null.
QString compactJson(const QJsonValue& value);

} // namespace zt
