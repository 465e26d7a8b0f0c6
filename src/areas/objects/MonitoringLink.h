#pragma once

#include "areas/objects/MonitoringCompany.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// An object's link to a security company. It has no value equality on purpose: objects compare
// their links by identity, so two separately read answers never look unchanged.
struct MonitoringLink
{
    // "NONE" when the server gave no state; also "PENDING_APPROVAL", "ACTIVE",
    // "PENDING_REMOVAL" and "PENDING_DELETION".
    QString state = QStringLiteral("NONE");
    std::optional<MonitoringCompany> company;
};

} // namespace zt
