#pragma once

#include <QtCore/QString>

// The company area's remembered UI choices (in memory, for the life of the process).
namespace zt::uichoice {

inline const QString companySection = QStringLiteral("company.section");

} // namespace zt::uichoice
