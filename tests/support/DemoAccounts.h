#pragma once

#include <QtCore/QString>

namespace zt::testing {

// The service double's demo accounts, as the README lists them.
inline const QString kOperator = QStringLiteral("operator@zorvel.test");
inline const QString kOwner = QStringLiteral("owner@zorvel.test");
inline const QString kHeadOfOperators = QStringLiteral("head@zorvel.test");
// Installer-only: the objects area without monitoring.
inline const QString kInstaller = QStringLiteral("installer@zorvel.test");
// Every right of the monitoring station but "EXPORT_OBJECT_DATA".
inline const QString kWithoutObjectExport = QStringLiteral("senior@zorvel.test");
// An owner of the first company without the second factor: the dispatcher's map.
inline const QString kDispatcher = QStringLiteral("dispatcher@zorvel.test");
// The response team «Беркут-1» (role "GBR", user id "u-3001"): only the map.
inline const QString kResponseTeam = QStringLiteral("gbr@zorvel.test");
// A read-only operator: sees the objects, sends no device command.
inline const QString kReadonlyOperator = QStringLiteral("readonly@zorvel.test");
// A monitoring station engineer who may disarm but not arm.
inline const QString kWithoutArm = QStringLiteral("noarm@zorvel.test");
// A personal account without a company: its own devices and virtual objects.
inline const QString kPersonalAccount = QStringLiteral("personal@zorvel.test");

} // namespace zt::testing
