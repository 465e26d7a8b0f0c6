#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// An ISO-8601 time of an event as the panels show it: in the zone it is written in, never in
// the console's own. A time with "Z" or an offset is a moment, shown in UTC; a time without one
// is a wall-clock time, shown as written. Absent when the text does not read.
std::optional<QDateTime> parseShownDateTime(const QString& text);

} // namespace zt
