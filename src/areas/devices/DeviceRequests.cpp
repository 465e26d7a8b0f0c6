#include "areas/devices/DeviceRequests.h"

#include "api/http/HttpClient.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/devices/DeviceListBodies.h"

#include <QtCore/QUrlQuery>

namespace zt {

namespace {

QString devicePath(const QString& deviceId, bool noda, const QString& subPath)
{
    const QString prefix = noda ? QStringLiteral("noda/") : QStringLiteral("api/v1/devices/");
    return prefix + pathSegment(deviceId) + subPath;
}

HttpClient& deviceClient(const DeviceApiClients& clients, bool noda)
{
    return noda ? clients.main : clients.command;
}

QFuture<QList<QJsonObject>> sendForList(HttpClient& client, HttpRequest request)
{
    return sendAndRead(client, std::move(request), [](const HttpResponse& response) {
        return extractMapList(response.json());
    });
}

QFuture<QList<QJsonObject>> getDeviceList(const DeviceApiClients& clients, const QString& deviceId,
                                          bool noda, const QString& nodaSub, const QString& hubSub)
{
    return sendForList(deviceClient(clients, noda),
                       HttpRequest::get(devicePath(deviceId, noda, noda ? nodaSub : hubSub)));
}

QFuture<void> partitionCommand(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                               const QString& command, std::optional<int> partition)
{
    HttpRequest request = HttpRequest::post(deviceCommandPath(deviceId, command, noda));
    if (partition) {
        request.query.addQueryItem(noda ? QStringLiteral("partitionNum") : QStringLiteral("p"),
                                   QString::number(*partition));
    }
    return postDeviceCommand(clients, std::move(request), noda);
}

} // namespace

QFuture<QList<QJsonObject>> fetchDeviceUsers(const DeviceApiClients& clients,
                                             const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/users"),
                         QStringLiteral("/users"));
}

QFuture<QList<QJsonObject>> fetchPartitionsRuntime(const DeviceApiClients& clients,
                                                   const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/partitions/runtime"),
                         QStringLiteral("/partitions"));
}

QFuture<QList<QJsonObject>> fetchPartitionsConfig(const DeviceApiClients& clients,
                                                  const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/partitions/config"),
                         QStringLiteral("/partitions/config"));
}

QFuture<QList<QJsonObject>> refreshPartitionsConfig(const DeviceApiClients& clients,
                                                    const QString& deviceId, bool noda)
{
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/partitions/config/refresh"),
                         QStringLiteral("/partitions/config/refresh"));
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
    if (noda && partition) {
        return sendForList(clients.main,
                           HttpRequest::get(QStringLiteral("noda/virtual-objects/") +
                                            pathSegment(deviceId) + QStringLiteral("/partition/") +
                                            QString::number(*partition) +
                                            QStringLiteral("/zones/config")));
    }
    return getDeviceList(clients, deviceId, noda, QStringLiteral("/zones/config"),
                         QStringLiteral("/zones/config"));
}

QFuture<QList<QJsonObject>> refreshZonesConfig(const DeviceApiClients& clients,
                                               const QString& deviceId, bool noda)
{
    return sendForList(
        deviceClient(clients, noda),
        HttpRequest::post(devicePath(deviceId, noda, QStringLiteral("/zones/config/refresh"))));
}

QFuture<void> armDevice(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                        std::optional<int> partition)
{
    if (noda)
        return partitionCommand(clients, deviceId, noda, QStringLiteral("arm"), partition);
    // The command back end reads the partition from the body and wants a body either way.
    QJsonObject body;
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
    HttpRequest request = HttpRequest::post(deviceCommandPath(deviceId, QStringLiteral("alarm"),
                                                              /*makerLine=*/true));
    request.query.addQueryItem(QStringLiteral("source"), QStringLiteral("TRAVIK"));
    return postDeviceCommand(clients, std::move(request), true);
}

} // namespace zt
