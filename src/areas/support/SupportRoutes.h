#pragma once

#include <QtCore/QString>

// The support tickets.
namespace zt::routes {

inline const QString tickets = QStringLiteral("/tickets");

} // namespace zt::routes
