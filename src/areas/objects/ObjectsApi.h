#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct ObjectListPage;

// The object calls on the main client.
class ObjectsApi
{
public:
    explicit ObjectsApi(HttpClient& client);

    // POST "hub/getObjects/unified" with {"filter", "search", "page", "size"}. An answer whose
    // "data" is not an object is the empty page, refusals below 500 included: the envelope's
    // code is not looked at. Failures of the client go to the caller.
    QFuture<ObjectListPage> requestUnifiedObjects(const QString& filter, int page,
                                                  const QString& search, int size);
    // The same call for a list that must not pass a refusal off as empty: the objects in sleep
    // mode, whose alarms are suppressed. A 4xx answer or a refusal inside a 2xx one fails with
    // HttpFailure carrying the message.
    QFuture<ObjectListPage> requestUnifiedObjectsOrFail(const QString& filter, int page,
                                                        const QString& search, int size,
                                                        const QString& message);

private:
    HttpClient& m_client;
};

extern const Provider<ObjectsApi> objectsApiProvider;

} // namespace zt
