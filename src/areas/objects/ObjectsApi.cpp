#include "areas/objects/ObjectsApi.h"

#include "api/ApiClients.h"
#include "api/http/HttpClient.h"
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
    return m_client.send(HttpRequest::post(QStringLiteral("hub/getObjects/unified"), body))
        .then([size](HttpResponse response) {
            const QJsonValue data = response.json().toObject().value(QStringLiteral("data"));
            return data.isObject() ? parseObjectListPage(data.toObject(), size) : ObjectListPage{};
        });
}

} // namespace zt
