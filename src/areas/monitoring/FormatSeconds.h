#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

// A fixed span as hours:minutes:seconds, the hours as many as it takes ("100:00:00"); "—" when
// the span is not known. A negative span, which a clock skew between servers gives, reads 0.
QString formatSeconds(std::optional<int> seconds);

} // namespace zt
