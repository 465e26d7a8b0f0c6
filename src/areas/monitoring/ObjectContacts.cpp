#include "areas/monitoring/ObjectContacts.h"

#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/monitoring/IncidentContactsKey.h"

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

QFuture<ResponseGroupsRaw> fetchGroups(const DeviceApiClients& clients, const QString& path)
{
    return sendAndRead(clients.main, HttpRequest::get(path), [](const HttpResponse& response) {
        refuseOutside2xx(response, QStringLiteral("Could not load the response teams"));
        return parseResponseGroups(response.json());
    });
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

QFuture<ResponseGroupsRaw> fetchObjectGroupsRaw(const DeviceApiClients& clients,
                                                const QString& deviceId)
{
    return fetchGroups(clients, kNoda + pathSegment(deviceId) + QStringLiteral("/groups"));
}

QFuture<ResponseGroupsRaw> fetchVirtualObjectGroupsRaw(const DeviceApiClients& clients,
                                                       const QString& virtualObjectId)
{
    return fetchGroups(clients, kNoda + QStringLiteral("virtual-objects/") +
                                    pathSegment(virtualObjectId) + QStringLiteral("/groups"));
}

ResponseGroupsRaw parseResponseGroups(const QJsonValue& body)
{
    if (!body.isObject())
        return {};
    QJsonObject map = body.toObject();
    const QJsonValue data = map.value(QStringLiteral("data"));
    if (data.isObject())
        map = data.toObject();
    return {asMapList(map.value(QStringLiteral("activeGroups"))),
            asMapList(map.value(QStringLiteral("reserveGroups")))};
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
                groups = fetchObjectGroupsRaw(clients, key.deviceId);
            else if (virtualObjectId.isEmpty())
                groups = readyFuture(ResponseGroupsRaw{});
            else
                groups = fetchVirtualObjectGroupsRaw(clients, virtualObjectId);
            return groups.then([contacts](ResponseGroupsRaw raw) {
                return ObjectContactsBundle{contacts, raw.activeGroups, raw.reserveGroups};
            });
        })
        .unwrap();
}

} // namespace zt
