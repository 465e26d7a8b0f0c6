#pragma once

#include <QtCore/QString>

// The keys of the remembered UI choices. They live in memory only, for the life of the process.
namespace zt::uichoice {

inline const QString companySection = QStringLiteral("company.section");
inline const QString objectDetailOwner = QStringLiteral("objects.detail.owner");
inline const QString objectDetail = QStringLiteral("objects.detail");
inline const QString objectDetailEquipment = QStringLiteral("objects.detail.equipment");
inline const QString monitoringActiveRight = QStringLiteral("monitoring.active.right");
inline const QString monitoringIncidentObject = QStringLiteral("monitoring.incident.object");

} // namespace zt::uichoice
