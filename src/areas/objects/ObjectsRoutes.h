#pragma once

#include <QtCore/QString>

// The guarded objects and the objects put aside.
namespace zt::routes {

inline const QString objects = QStringLiteral("/objects");
inline const QString trash = QStringLiteral("/trash");
// The objects page opened at one hub.
inline const QString engineerDevices = QStringLiteral("/engineer-devices/:objectId");

} // namespace zt::routes
