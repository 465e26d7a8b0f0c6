/*
 * Turns calls about one device, or about a hub's devices, into HTTP requests and their answers
 * into lists or plain success. Each request needs a path and a client that belong together; as a
 * rule one noda flag picks both, so they have to be given the same value. Lists of raw maps go
 * through a shared sender that, for record lists, fails on a refusal before it looks for the list.
 * Changes yield no value: their futures only succeed or fail by a status check. No state is kept
 * between calls.
 */
#include "areas/devices/DeviceRequests.h"

#include "api/http/HttpClient.h"
#include "api/http/HttpFailure.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/devices/DeviceListBodies.h"

#include <QtCore/QUrlQuery>

namespace zt {

namespace {

// For the id "77" and "/users" this gives "noda/77/users" or "api/v1/devices/77/users". subPath
// has to bring its own leading slash, as none is put between it and the id; only the id is
// encoded, so subPath must hold ready-made path text.
QString devicePath(const QString& deviceId, bool noda, const QString& subPath)
{
    const QString prefix = noda ? QStringLiteral("noda/") : QStringLiteral("api/v1/devices/");
    return prefix + pathSegment(deviceId) + subPath;
}

HttpClient& deviceClient(const DeviceApiClients& clients, bool noda)
{
    return noda ? clients.main : clients.command;
}

// Which lists a refusal fails: a record list the screen shows (configuration, users) must not
// read a 401 or 403 as a device without records, while a missing state list only leaves the
// records without their state.
enum class Refusal
{
    readsEmpty,
    fails
};

// The default is the lenient reading, so a new record list has to pass Refusal::fails itself, or
// its 403 could end as an empty list.
QFuture<QList<QJsonObject>> sendForList(HttpClient& client, HttpRequest request,
                                        Refusal refusal = Refusal::readsEmpty)
{
    // The failure carries the request it answers, but request is moved into the send, so a copy is
    // taken first and captured by value to last until the answer arrives.
    const HttpRequest sent = request;
    return sendAndRead(client, std::move(request), [refusal, sent](const HttpResponse& response) {
        // Tested before the body is parsed: with fails a 403 throws here and fails the future,
        // with readsEmpty the same 403 goes on to extractMapList.
        if (refusal == Refusal::fails && response.status >= 400) {
            throw HttpFailure(HttpFailureKind::badResponse,
                              QStringLiteral("the device refused its records"), sent, response);
        }
        return extractMapList(response.json());
    });
}

// Takes both sub-paths because the two back ends can name the same list differently, as with
// "/partitions/runtime" and "/partitions"; the one not chosen by noda is dropped. The method is
// always GET, so a list read by POST has to use sendForList.
QFuture<QList<QJsonObject>> getDeviceList(const DeviceApiClients& clients, const QString& deviceId,
                                          bool noda, const QString& nodaSub, const QString& hubSub,
                                          Refusal refusal = Refusal::readsEmpty)
{
    return sendForList(deviceClient(clients, noda),
                       HttpRequest::get(devicePath(deviceId, noda, noda ? nodaSub : hubSub)),
                       refusal);
}

QFuture<void> partitionCommand(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                               const QString& command, std::optional<int> partition)
{
    HttpRequest request = HttpRequest::post(deviceCommandPath(deviceId, command, noda));
    if (partition) {
        // Plain addQueryItem is enough here: key and number hold nothing that a query would have
        // to escape. Without a partition no item is added and the command names the device alone.
        request.query.addQueryItem(noda ? QStringLiteral("partitionNum") : QStringLiteral("p"),
                                   QString::number(*partition));
    }
    return postDeviceCommand(clients, std::move(request), noda);
}

// Offers no noda choice, so callers have to pair it with clients.main themselves. For "77", 2 and
// "/zones/config" it gives "noda/virtual-objects/77/partition/2/zones/config".
QString virtualPartitionPath(const QString& deviceId, int partition, const QString& subPath)
{
    return QStringLiteral("noda/virtual-objects/") + pathSegment(deviceId) +
           QStringLiteral("/partition/") + QString::number(partition) + subPath;
}

// The check returns no value; its refusal fails the future, so a caller has to watch the future to
// learn that a save was not taken.
QFuture<void> sendChange(HttpClient& client, HttpRequest request)
{
    return sendAndRead(client, std::move(request), &checkDeviceChangeResponse);
}

} // namespace

QFuture<QList<QJsonObject>> fetchDeviceUsers(const DeviceApiClients& clients,
                                             const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/users"),
                         QStringLiteral("/users"), Refusal::fails);
}

QFuture<QList<QJsonObject>> fetchDeviceEventHistory(const DeviceApiClients& clients,
                                                    const QString& deviceId)
{
    HttpRequest request = HttpRequest::get(QStringLiteral("api/v1/noda-event-history"));
    addQueryValue(request.query, QStringLiteral("deviceId"), deviceId);
    addQueryValue(request.query, QStringLiteral("page"), QStringLiteral("0"));
    addQueryValue(request.query, QStringLiteral("size"), QStringLiteral("50"));
    return sendForList(clients.command, std::move(request), Refusal::fails);
}

QFuture<QList<QJsonObject>> fetchPartitionsRuntime(const DeviceApiClients& clients,
                                                   const QString& deviceId, bool noda)
{
    // The two sub-paths differ here and their order matters: the noda one first, then the hub one.
    // Swapped, they would still compile, as both are strings.
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/partitions/runtime"),
                         QStringLiteral("/partitions"));
}

QFuture<QList<QJsonObject>> fetchPartitionsConfig(const DeviceApiClients& clients,
                                                  const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/partitions/config"),
                         QStringLiteral("/partitions/config"), Refusal::fails);
}

QFuture<QList<QJsonObject>> refreshPartitionsConfig(const DeviceApiClients& clients,
                                                    const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/partitions/config/refresh"),
                         QStringLiteral("/partitions/config/refresh"), Refusal::fails);
}

QFuture<QList<QJsonObject>> fetchZonesRuntime(const DeviceApiClients& clients,
                                              const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/zones/runtime"),
                         QStringLiteral("/zones"));
}

QFuture<QList<QJsonObject>> fetchZonesConfig(const DeviceApiClients& clients,
                                             const QString& deviceId, bool noda,
                                             std::optional<int> partition)
{
    // Both conditions are needed: with noda false a partition is left unused and the device's
    // whole zone configuration is asked for, as it is with noda true and no partition.
    if (noda && partition) {
        return sendForList(clients.main,
                           HttpRequest::get(virtualPartitionPath(deviceId, *partition,
                                                                 QStringLiteral("/zones/config"))),
                           Refusal::fails);
    }
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/zones/config"),
                         QStringLiteral("/zones/config"), Refusal::fails);
}

QFuture<QList<QJsonObject>> refreshZonesConfig(const DeviceApiClients& clients,
                                               const QString& deviceId, bool noda)
{
    return sendForList(
        deviceClient(clients, noda),
        HttpRequest::post(devicePath(deviceId, noda, QStringLiteral("/zones/config/refresh"))),
        Refusal::fails);
}

QFuture<QList<DeviceListItem>> fetchHubDevices(const DeviceApiClients& clients,
                                               const QString& hubId)
{
    HttpRequest request = HttpRequest::get(QStringLiteral("api/v1/devices/hub"));
    // A hub id is outside text: it stays one value, whatever "&", "+" or "%" it holds.
    addQueryValue(request.query, QStringLiteral("hubId"), hubId);
    return sendAndRead(clients.command, std::move(request), [](const HttpResponse& response) {
        // A refusal is no empty hub: it fails, so that the card falls back to the hub's own
        // device list rather than showing none.
        checkDeviceResponse(response);
        QList<DeviceListItem> items;
        for (const QJsonObject& device : extractMapList(response.json()))
            items.append(DeviceListItem::fromJson(device));
        return items;
    });
}

QFuture<void> armDevice(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                        std::optional<int> partition)
{
    // Returns early, so noda is false in all that follows and the body form is used for the
    // command back end alone.
    if (noda)
        return partitionCommand(clients, deviceId, noda, QStringLiteral("arm"), partition);
    // The command back end reads the partition from the body and wants a body either way.
    QJsonObject body;
    // Partition 2 gives {"partition":2}; without one the key is left out, not set to 0 or null,
    // and {} is sent.
    if (partition)
        body.insert(QStringLiteral("partition"), *partition);
    return postDeviceCommand(
        clients, HttpRequest::post(deviceCommandPath(deviceId, QStringLiteral("arm"), noda), body),
        noda);
}

QFuture<void> disarmDevice(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                           std::optional<int> partition)
{
    return partitionCommand(clients, deviceId, noda, QStringLiteral("disarm"), partition);
}

QFuture<void> stayArmDevice(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                            std::optional<int> partition)
{
    return partitionCommand(clients, deviceId, noda, QStringLiteral("stay"), partition);
}

QFuture<void> sendDeviceAlarm(const DeviceApiClients& clients, const QString& deviceId)
{
    // The maker line is fixed to true here and again in the postDeviceCommand call below; the two
    // have to agree, or the path and the sending would follow different lines.
    HttpRequest request = HttpRequest::post(deviceCommandPath(deviceId, QStringLiteral("alarm"),
                                                              /*makerLine=*/true));
    request.query.addQueryItem(QStringLiteral("source"), QStringLiteral("TRAVIK"));
    return postDeviceCommand(clients, std::move(request), true);
}

QFuture<QList<QJsonObject>> refreshDeviceUsers(const DeviceApiClients& clients,
                                               const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/users/refresh"),
                         QStringLiteral("/users/refresh"), Refusal::fails);
}

QFuture<void> deleteDeviceUser(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                               int user)
{
    return sendAndRead(deviceClient(clients, noda),
                       HttpRequest::del(devicePath(
                           deviceId, noda, QStringLiteral("/users/") + QString::number(user))),
                       &checkCommandResponse);
}

QFuture<void> setDeviceUserPin(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                               int user, const QString& pin)
{
    // The PIN goes into the body as a string, so leading zeros survive: "0042" stays "0042", where
    // a number would become 42.
    return sendAndRead(
        deviceClient(clients, noda),
        HttpRequest::put(
            devicePath(deviceId, noda,
                       QStringLiteral("/users/") + QString::number(user) + QStringLiteral("/pin")),
            QJsonObject{{QStringLiteral("pin"), pin}}),
        &checkCommandResponse);
}

QFuture<void> saveDeviceUser(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                             int user, const QJsonObject& fields)
{
    // The record is sent as given: user only forms the path and is not written into fields, so a
    // caller who needs the number in the body has to put it there.
    return sendAndRead(
        deviceClient(clients, noda),
        HttpRequest::put(
            devicePath(deviceId, noda, QStringLiteral("/users/") + QString::number(user)), fields),
        &checkCommandResponse);
}

QFuture<void> savePartitionConfig(const DeviceApiClients& clients, const QString& deviceId,
                                  bool noda, int partition, const QJsonObject& fields)
{
    return sendChange(
        deviceClient(clients, noda),
        HttpRequest::put(devicePath(deviceId, noda,
                                    QStringLiteral("/partitions/") + QString::number(partition) +
                                        QStringLiteral("/config")),
                         fields));
}

QFuture<void> saveZoneConfig(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                             int zone, const QJsonObject& fields, std::optional<int> partition)
{
    const QString subPath =
        QStringLiteral("/zones/") + QString::number(zone) + QStringLiteral("/config");
    // A partition alone selects the virtual object's path, whatever noda says, so callers must
    // leave it empty for an ordinary device. Zone 5 in partition 2 of "77" goes to
    // "noda/virtual-objects/77/partition/2/zones/5/config"; without a partition, noda picks the
    // path and the client as usual.
    if (partition) {
        return sendChange(
            clients.main,
            HttpRequest::put(virtualPartitionPath(deviceId, *partition, subPath), fields));
    }
    return sendChange(deviceClient(clients, noda),
                      HttpRequest::put(devicePath(deviceId, noda, subPath), fields));
}

QFuture<void> bypassZone(const DeviceApiClients& clients, const QString& deviceId, int zone,
                         bool on)
{
    // devicePath gets a literal true to match clients.main. Ending a bypass is the same POST with
    // {"on":false}, not a DELETE.
    return sendChange(clients.main, HttpRequest::post(devicePath(deviceId, true,
                                                                 QStringLiteral("/zones/") +
                                                                     QString::number(zone) +
                                                                     QStringLiteral("/bypass")),
                                                      QJsonObject{{QStringLiteral("on"), on}}));
}

} // namespace zt
