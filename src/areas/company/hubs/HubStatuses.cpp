/*
 * Requests the hub status dictionary and unwraps it in the read callback, where a payload of the
 * wrong shape becomes an empty list instead of an error.
 */
#include "areas/company/hubs/HubStatuses.h"

#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/SendAndRead.h"

namespace zt {

QFuture<QList<QJsonObject>> requestHubStatuses(HttpClient& client)
{
    return sendAndRead(client, HttpRequest::post(QStringLiteral("hub/statuses")),
                       [](const HttpResponse& response) {
                           const QJsonValue data = envelopeData(response);
                           return data.isArray() ? asMapList(data) : QList<QJsonObject>{};
                       });
}

} // namespace zt
