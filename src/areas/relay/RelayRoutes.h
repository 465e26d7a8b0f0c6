#pragma once

#include <QtCore/QString>

// Event forwarding.
namespace zt::routes {

inline const QString relay = QStringLiteral("/relay");

} // namespace zt::routes
