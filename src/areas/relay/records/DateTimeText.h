#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// ISO-8601 as the spool and the reports write it: a local time without a zone suffix, any other
// time converted to UTC with "Z", always with milliseconds.
QString isoDateTimeText(const QDateTime& time);

// An ISO-8601 date-time as parseIsoDateTime() reads it, but none when isoDateTimeText() could
// not write it back with a four-digit year.
std::optional<QDateTime> parseWritableIsoDateTime(const QString& text);

} // namespace zt
