#pragma once

#include <QtCore/QString>

namespace zt::testing {

// The service double's demo accounts, as the README lists them.
inline const QString kOperator = QStringLiteral("operator@zorvel.test");
inline const QString kOwner = QStringLiteral("owner@zorvel.test");
inline const QString kHeadOfOperators = QStringLiteral("head@zorvel.test");

} // namespace zt::testing
