#pragma once

#include <QtCore/QString>

// The monitoring area's preference keys (bare: the store adds its own prefix on disk).
namespace zt::prefkeys {

inline const QString vestaDesktop = QStringLiteral("monitoring.vesta_desktop");
inline const QString sound = QStringLiteral("monitoring.sound");
inline const QString customSounds = QStringLiteral("monitoring.custom_sounds");

} // namespace zt::prefkeys

// The monitoring area's remembered UI choices (in memory, for the life of the process).
namespace zt::uichoice {

inline const QString monitoringActiveRight = QStringLiteral("monitoring.active.right");
inline const QString monitoringIncidentObject = QStringLiteral("monitoring.incident.object");

} // namespace zt::uichoice
