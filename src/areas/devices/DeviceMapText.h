#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <initializer_list>

namespace zt {

// The text form of one value of a device map, as the device panels print it: a text as it is,
// a number as jsonText writes it, a flag as true or false, a list or a map as compact JSON (a
// hub that sends a structure where a word was expected still shows what it sent), and an
// absent or null value as "".
QString deviceValueText(const QJsonValue& value);

// The text form of the map's value under the key.
QString deviceKeyText(const QJsonObject& map, QLatin1StringView key);

// The text form, untrimmed, of the first key's value that is present and not blank after
// trimming; "" when none is.
QString firstNonBlankValue(const QJsonObject& map, std::initializer_list<QLatin1StringView> keys);

} // namespace zt
