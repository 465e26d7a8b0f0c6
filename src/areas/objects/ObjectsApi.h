#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct MonitoringRequestPage;
struct ObjectListPage;

// The object calls on the main client.
class ObjectsApi
{
public:
    explicit ObjectsApi(HttpClient& client);

    // POST "hub/getObjects/unified" with {"filter", "search", "page", "size"}. An answer outside
    // 2xx fails with HttpFailure: a refused page read as an empty one would show the company
    // without objects and let an export write a short file. In a 2xx answer the envelope's code
    // is not looked at, and a "data" that is not an object is the empty page. Failures of the
    // client go to the caller.
    QFuture<ObjectListPage> requestUnifiedObjects(const QString& filter, int page,
                                                  const QString& search, int size);
    // The same call for a list that must not pass a refusal off as empty: the objects in sleep
    // mode, whose alarms are suppressed. A 4xx answer or a refusal inside a 2xx one fails with
    // HttpFailure carrying the message.
    QFuture<ObjectListPage> requestUnifiedObjectsOrFail(const QString& filter, int page,
                                                        const QString& search, int size,
                                                        const QString& message);

    // POST "monitoring-request/filter" with {"status": "PENDING", "type", "source", "page",
    // "size": 20} ("type" and "source" only when not empty). Refused like the list: an answer
    // outside 2xx fails; a 2xx answer without a "data" object is the empty page.
    QFuture<MonitoringRequestPage> fetchPendingMonitoringRequests(int page, const QString& source,
                                                                  const QString& type);

    static constexpr int requestsPageSize = 20;

private:
    HttpClient& m_client;
};

extern const Provider<ObjectsApi> objectsApiProvider;

} // namespace zt
