#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// ISO-8601 as the spool and the reports write it: a local time without a zone suffix, any other
// time converted to UTC with "Z", always with milliseconds.
QString isoDateTimeText(const QDateTime& time);

// Date only, "T" or a space before the time, an optional fraction, an optional "Z" or offset.
// A time without a zone is local.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

} // namespace zt
