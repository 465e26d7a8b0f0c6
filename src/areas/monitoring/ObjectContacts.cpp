#include "areas/monitoring/ObjectContacts.h"

#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/monitoring/IncidentContactsKey.h"
#include "areas/objects/teams/ObjectDevicePath.h"

#include <QtCore/QJsonArray>

#include <initializer_list>

namespace zt {

namespace {

const QString kNoda = QStringLiteral("noda/");
const QString kVirtualObjectKind = QStringLiteral("virtual-object");

// The list a device answer carries: the body itself, else the first list under the usual keys
// (or under their own "data" or "content"), else any list value of the body.
QJsonArray listInDeviceAnswer(const QJsonValue& body)
{
    if (body.isArray())
        return body.toArray();
    if (!body.isObject())
        return {};
    const QJsonObject map = body.toObject();
    for (const char* key : {"data", "items", "zones", "content", "events", "list"}) {
        const QJsonValue candidate = map.value(QLatin1String(key));
        if (candidate.isArray())
            return candidate.toArray();
        if (candidate.isObject()) {
            for (const char* inner : {"data", "content"}) {
                const QJsonValue nested = candidate.toObject().value(QLatin1String(inner));
                if (nested.isArray())
                    return nested.toArray();
            }
        }
    }
    for (const QJsonValue& value : map) {
        if (value.isArray())
            return value.toArray();
    }
    return {};
}

// An answer outside 2xx is a refusal: read as empty lists it would tell the operator that the
// object has nobody to notify and no team.
void refuseOutside2xx(const HttpResponse& response, const QString& message)
{
    if (response.status < 200 || response.status > 299)
        checkResponseEnvelope(response, message);
}

} // namespace

QFuture<QList<QJsonObject>> fetchDeviceContacts(const DeviceApiClients& clients,
                                                const QString& deviceId,
                                                std::optional<int> partitionNum)
{
    HttpRequest request =
        HttpRequest::get(kNoda + pathSegment(deviceId) + QStringLiteral("/contacts"));
    request.query.addQueryItem(QStringLiteral("notifyOnly"), QStringLiteral("true"));
    if (partitionNum)
        request.query.addQueryItem(QStringLiteral("partitionNum"), QString::number(*partitionNum));
    return sendAndRead(clients.main, request, [](const HttpResponse& response) {
        refuseOutside2xx(response, QStringLiteral("Could not load the contacts"));
        return asMapList(listInDeviceAnswer(response.json()));
    });
}

QFuture<ObjectContactsBundle> fetchObjectContactsBundle(const DeviceApiClients& clients,
                                                        const IncidentContactsKey& key)
{
    const bool virtualObject = key.kind == kVirtualObjectKind;
    const std::optional<int> partition = virtualObject ? key.partitionNum : std::nullopt;
    // An empty id names no virtual object either: asking for it would ask for the list itself.
    const QString virtualObjectId = key.virtualObjectId.value_or(QString());
    return fetchDeviceContacts(clients, key.deviceId, partition)
        .then([clients, key, virtualObject, virtualObjectId](QList<QJsonObject> contacts) {
            QFuture<ResponseGroupsRaw> groups;
            if (!virtualObject)
                groups =
                    fetchResponseGroupsRaw(clients.main, objectDevicePath(key.deviceId, false));
            else if (virtualObjectId.isEmpty())
                groups = readyFuture(ResponseGroupsRaw{});
            else
                groups =
                    fetchResponseGroupsRaw(clients.main, objectDevicePath(virtualObjectId, true));
            return groups.then([contacts](ResponseGroupsRaw raw) {
                return ObjectContactsBundle{contacts, raw.activeGroups, raw.reserveGroups};
            });
        })
        .unwrap();
}

} // namespace zt
