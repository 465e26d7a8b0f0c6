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

namespace {

HttpRequest unifiedObjectsRequest(const QString& filter, int page, const QString& search, int size)
{
    const QJsonObject body{{QStringLiteral("filter"), filter},
                           {QStringLiteral("search"), search},
                           {QStringLiteral("page"), page},
                           {QStringLiteral("size"), size}};
    return HttpRequest::post(QStringLiteral("hub/getObjects/unified"), body);
}

ObjectListPage readUnifiedObjects(const HttpResponse& response, int size)
{
    const QJsonValue data = envelopeData(response);
    return data.isObject() ? parseObjectListPage(data.toObject(), size) : ObjectListPage{};
}

} // namespace

QFuture<ObjectListPage> ObjectsApi::requestUnifiedObjects(const QString& filter, int page,
                                                          const QString& search, int size)
{
    return sendAndRead(
        m_client, unifiedObjectsRequest(filter, page, search, size),
        [size](const HttpResponse& response) { return readUnifiedObjects(response, size); });
}

QFuture<ObjectListPage> ObjectsApi::requestUnifiedObjectsOrFail(const QString& filter, int page,
                                                                const QString& search, int size,
                                                                const QString& message)
{
    return sendAndRead(m_client, unifiedObjectsRequest(filter, page, search, size),
                       [size, message](const HttpResponse& response) {
                           checkResponseEnvelope(response, message);
                           return readUnifiedObjects(response, size);
                       });
}

} // namespace zt
