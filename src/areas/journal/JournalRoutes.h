#pragma once

#include <QtCore/QString>

// The events journal.
namespace zt::routes {

inline const QString journal = QStringLiteral("/journal");

} // namespace zt::routes
