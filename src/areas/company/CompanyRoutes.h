#pragma once

#include <QtCore/QString>

// The company's own pages.
namespace zt::routes {

inline const QString company = QStringLiteral("/company");

} // namespace zt::routes
