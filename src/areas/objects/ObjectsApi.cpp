#include "areas/objects/ObjectsApi.h"

#include "api/ApiClients.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/SendAndRead.h"
#include "areas/objects/ObjectListPage.h"

#include <QtCore/QJsonObject>

namespace zt {

const Provider<ObjectsApi> objectsApiProvider{
    "objectsApiProvider",
    [](Ref& ref) { return std::make_shared<ObjectsApi>(ref.read(httpClientProvider)); }};

ObjectsApi::ObjectsApi(HttpClient& client) : m_client(client) {}

QFuture<ObjectListPage> ObjectsApi::requestUnifiedObjects(const QString& filter, int page,
                                                          const QString& search, int size)
{
    const QJsonObject body{{QStringLiteral("filter"), filter},
                           {QStringLiteral("search"), search},
                           {QStringLiteral("page"), page},
                           {QStringLiteral("size"), size}};
    const HttpRequest request = HttpRequest::post(QStringLiteral("hub/getObjects/unified"), body);
    return sendAndRead(m_client, request, [size](const HttpResponse& response) {
        const QJsonValue data = envelopeData(response);
        return data.isObject() ? parseObjectListPage(data.toObject(), size) : ObjectListPage{};
    });
}

} // namespace zt
