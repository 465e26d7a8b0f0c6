#pragma once

#include "api/envelope/PagedResult.h"
#include "areas/monitoring/Incident.h"
#include "base/ValueType.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One page of an incident list; pages count from 0.
struct IncidentPage : PagedResult<Incident>
{
    static constexpr int pageSize = 20;

    // Incidents in the whole list, as the back end counts them.
    int total = 0;

    ZT_VALUE(IncidentPage, items, hasNext, totalPage, total);
};

// Reads a list answer's "data": a bare list of incidents or a page object. Anything else is the
// empty page; a member of the wrong shape throws JsonShapeFailure.
IncidentPage parseIncidentPage(const QJsonValue& data, int requestedPage);

} // namespace zt
