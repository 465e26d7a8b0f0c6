#pragma once

#include <QtCore/QString>

// The objects area's remembered UI choices (in memory, for the life of the process).
namespace zt::uichoice {

inline const QString objectDetailOwner = QStringLiteral("objects.detail.owner");
inline const QString objectDetail = QStringLiteral("objects.detail");
inline const QString objectDetailEquipment = QStringLiteral("objects.detail.equipment");

} // namespace zt::uichoice
