#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;

// The rooms of a hub's space, the devices in them, and new devices, on the main client. Every
// id goes in as one path segment. The client hands each answer below 500 back; a change counts
// only when the service took it (2xx with the envelope's code absent or 0), otherwise it fails
// with HttpFailure, so that a refused change is never shown as done.
class RoomsApi
{
public:
    explicit RoomsApi(HttpClient& client);

    // POST "space/" + spaceId + "/room" with {"name"}: the answer's "data" when it is a map,
    // else the answer itself when it is a map, else an empty map (a 204 without a body).
    QFuture<QJsonObject> createRoom(const QString& spaceId, const QString& name);
    // PUT "space/" + spaceId + "/room/" + roomId with {"name"}.
    QFuture<void> renameRoom(const QString& spaceId, const QString& roomId, const QString& name);
    // DELETE "space/admin/" + spaceId + "/room/" + roomId.
    QFuture<void> deleteRoom(const QString& spaceId, const QString& roomId);
    // POST "device/" + deviceId + "/assign-to-room/" + roomId, no body.
    QFuture<void> assignDeviceToRoom(const QString& deviceId, const QString& roomId);
    // POST "device/" + deviceId + "/detach-from-room/" + roomId, no body.
    QFuture<void> detachDeviceFromRoom(const QString& deviceId, const QString& roomId);

    // GET "device/types": the maps of the list under "data"; anything else is no type.
    QFuture<QList<QJsonObject>> fetchDeviceTypes();
    // POST "hub/" + hubId + "/room/" + roomId + "/devices/add" with {"name", "deviceTypeId"}.
    QFuture<void> postAddDevice(const QString& hubId, const QString& deviceTypeId,
                                const QString& name, const QString& roomId);

private:
    HttpClient& m_client;
};

extern const Provider<RoomsApi> roomsApiProvider;

} // namespace zt
