#pragma once

#include "api/envelope/JsonReaders.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt::payload {

// The number and date readers of journal-entry payloads; their texts are read with
// json::trimmedPrintedOrNone. The back end is loose about numbers versus texts and about null,
// so none of them fails: what cannot be read is none. Of several keys the first present one is
// read, even when it then reads as none.

// A number truncated towards zero, or a text of an optional sign and decimal digits within
// blanks; none when it does not fit an int. Unlike looseInt a partition or zone beyond the int
// range is none rather than the nearest bound: no such partition exists to forward to.
std::optional<int> integer(const QJsonObject& payload, json::Keys keys);
// An ISO-8601 date, with or without a time.
std::optional<QDateTime> date(const QJsonObject& payload, json::Keys keys);

} // namespace zt::payload
