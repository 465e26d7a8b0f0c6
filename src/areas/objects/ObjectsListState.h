#pragma once

#include "api/envelope/PagedList.h"
#include "areas/objects/MonitoredObject.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The objects list as loaded page by page for one filter code and search text (its items, in
// the server's order, and its paging are the PagedList's), with the counters of every filter and
// the object the card shows.
struct ObjectsListState : PagedList<MonitoredObject>
{
    // Objects per filter code, as the server counted them.
    QMap<QString, int> counts;
    // Pending monitoring requests per request category code.
    QMap<QString, int> requestCounts;
    // The chosen filter code.
    QString filter = QStringLiteral("ALL");
    // As typed; requests send it trimmed.
    QString search;
    // Objects that match the filter and the search.
    int totalElements = 0;
    // The object the card shows.
    std::optional<MonitoredObject> selected;

    ZT_VALUE(ObjectsListState, items, counts, requestCounts, filter, search, loading, loadingMore,
             page, hasNext, totalElements, selected);
};

} // namespace zt
