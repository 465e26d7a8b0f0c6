#pragma once

#include <QtCore/QString>

// The keys of the monitoring screen's three tabs, as the route's "tab" query and
// MonitoringTabNotifier hold them.
namespace zt::monitoringtab {

inline const QString incidents = QStringLiteral("incidents");
inline const QString active = QStringLiteral("active");
inline const QString sleep = QStringLiteral("sleep");

} // namespace zt::monitoringtab
