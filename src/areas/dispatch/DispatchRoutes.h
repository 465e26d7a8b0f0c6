#pragma once

#include <QtCore/QString>

// The response teams' map.
namespace zt::routes {

inline const QString navigationMap = QStringLiteral("/navigation-map");

} // namespace zt::routes
