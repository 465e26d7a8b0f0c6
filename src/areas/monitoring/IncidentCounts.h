#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// The totals of the two monitoring queues.
struct IncidentCounts
{
    int inWork = 0;
    int newCount = 0;

    ZT_VALUE(IncidentCounts, inWork, newCount);
};

} // namespace zt
