#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt::routes {

inline const QString monitoring = QStringLiteral("/monitoring");
// Retired: it leads to monitoring.
inline const QString hubTemplates = QStringLiteral("/monitoring/hub-templates");

} // namespace zt::routes

namespace zt {

// "/monitoring?tab=incidents&incidentId=<id>[&at=<time>]", every value encoded: an id that
// holds "&" or "#" stays one id.
QString incidentLocation(const QString& incidentId, const std::optional<QString>& at = {});

} // namespace zt
