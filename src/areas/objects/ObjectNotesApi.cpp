#include "areas/objects/ObjectNotesApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectPartition.h"

namespace zt {

const Provider<ObjectNotesApi> objectNotesApiProvider{
    "objectNotesApiProvider",
    [](Ref& ref) { return std::make_shared<ObjectNotesApi>(ref.read(httpClientProvider)); }};

QString deviceNotesPath(const MonitoredObject& object)
{
    const QString device = pathSegment(object.techId);
    switch (object.type) {
    case MonitoredObjectType::hub:
        return QStringLiteral("hub/") + device + QStringLiteral("/notes");
    case MonitoredObjectType::noda:
        return QStringLiteral("noda/") + device + QStringLiteral("/notes");
    case MonitoredObjectType::virtual_:
        return QStringLiteral("noda/virtual-objects/") + device + QStringLiteral("/partition/") +
               QString::number(objectPartitionNumber(object).value_or(0)) +
               QStringLiteral("/notes");
    }
    Q_UNREACHABLE();
}

ObjectNotesApi::ObjectNotesApi(HttpClient& client) : m_client(client) {}

QFuture<QList<ObjectNote>> ObjectNotesApi::fetchObjectNotes(const MonitoredObject& object)
{
    return sendAndRead(
        m_client, HttpRequest::get(deviceNotesPath(object)), [](const HttpResponse& response) {
            QList<ObjectNote> notes;
            for (const QJsonObject& element : json::objects(response.json().toObject(), "data"))
                notes.append(ObjectNote::fromJson(element));
            return notes;
        });
}

} // namespace zt
