#pragma once

#include "api/envelope/PagedList.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/MonitoringRequest.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The objects list as loaded page by page for one filter code and search text (its items, in
// the server's order, and its paging are the PagedList's), with the counters of every filter and
// the object the card shows. While a request category is the filter, the pending monitoring
// requests of that category take the place of the objects (requests, paged of their own).
struct ObjectsListState : PagedList<MonitoredObject>
{
    // Objects per filter code, as the server counted them.
    QMap<QString, int> counts;
    // Pending monitoring requests of the chosen request category, in the server's order.
    QList<MonitoringRequest> requests;
    // Pending monitoring requests per request category code.
    QMap<QString, int> requestCounts;
    // The last page of requests loaded, from 0, and whether another follows.
    int requestsPage = 0;
    bool requestsHasNext = false;
    // The chosen filter code.
    QString filter = QStringLiteral("ALL");
    // As typed; requests send it trimmed.
    QString search;
    // Objects that match the filter and the search.
    int totalElements = 0;
    // The object the card shows.
    std::optional<MonitoredObject> selected;

    // The filter is a request category: the list shows requests.
    bool showsRequests() const;

    ZT_VALUE(ObjectsListState, items, counts, requests, requestCounts, requestsPage,
             requestsHasNext, filter, search, loading, loadingMore, page, hasNext, totalElements,
             selected);
};

} // namespace zt
