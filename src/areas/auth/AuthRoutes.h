#pragma once

#include <QtCore/QString>

// The public pages, outside the navigation shell.
namespace zt::routes {

inline const QString signIn = QStringLiteral("/");
inline const QString registration = QStringLiteral("/register");

} // namespace zt::routes
