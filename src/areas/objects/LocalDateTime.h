#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QJsonValue>

#include <optional>

namespace zt {

// A JSON date-time as local time: an empty or unparsable text is absent, a time with a zone is
// converted to local time.
std::optional<QDateTime> parseLocalDateTime(const QJsonValue& value);

} // namespace zt
