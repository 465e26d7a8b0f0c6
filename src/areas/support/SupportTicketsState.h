#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// The support tickets' list as the console holds it: the status filter chosen on the page.
// The list itself is not loaded yet; what is chosen belongs to the company it was chosen in.
struct SupportTicketsState
{
    static inline const QString allStatuses = QStringLiteral("*");

    QString statusFilter = allStatuses;

    ZT_VALUE(SupportTicketsState, statusFilter);
};

} // namespace zt
