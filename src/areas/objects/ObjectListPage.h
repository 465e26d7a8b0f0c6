#pragma once

#include "api/envelope/PagedResult.h"
#include "areas/objects/MonitoredObject.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

// One page of the unified objects list. The default value is the empty page, which also
// stands for an answer without a "data" object.
struct ObjectListPage : PagedResult<MonitoredObject>
{
    // Objects per filter code ("ALL", "SLEEP", ...), as the server counted them.
    QMap<QString, int> counts;
    // Pending monitoring requests per request category ("REQUEST_USERS", ...).
    QMap<QString, int> requestCounts;
    int page = 0;
    int size = 0;
    int totalElements = 0;

    ZT_VALUE(ObjectListPage, items, counts, requestCounts, page, size, hasNext, totalPage,
             totalElements);
};

// The "data" object of the unified list answer. Each element of "items" is a row with its
// "rowType" and its "object" (an element without an "object" object is skipped) and may carry
// a "monitoring" link that wins over the one inside "object". Throws JsonShapeFailure("items")
// when "items" is present and not a list. Holds at most the askedSize first elements of "items".
ObjectListPage parseObjectListPage(const QJsonObject& data, int askedSize);

} // namespace zt
