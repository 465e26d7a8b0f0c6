/*
 * Sends the room and device requests of a hub through one HttpClient and hands each answer back as
 * a future. Ids pass through pathSegment before they join a path, and a callback given to
 * sendAndRead reads the answer. The changes put it through checkResponseEnvelope with their own
 * failure text, so that a refusal ends the future as a failure. Nothing but the client reference
 * is kept between calls.
 */
#include "areas/objects/rooms/RoomsApi.h"

#include "api/ApiClients.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"

#include <QtCore/QJsonArray>

namespace zt {

// The api is built on the client that httpClientProvider gives and stores only a reference to it,
// so the client must outlive the api.
const Provider<RoomsApi> roomsApiProvider{
    "roomsApiProvider",
    [](Ref& ref) { return std::make_shared<RoomsApi>(ref.read(httpClientProvider)); }};

RoomsApi::RoomsApi(HttpClient& client) : m_client(client) {}

namespace rooms_api {

QString spaceRoomPath(const QString& spaceId)
{
    return QStringLiteral("space/") + pathSegment(spaceId) + QStringLiteral("/room");
}

// Device "7", action "assign-to-room" and room "3" give "device/7/assign-to-room/3". The action is
// not passed through pathSegment, so it must be a literal that is already fit for a path.
QString devicePath(const QString& deviceId, const char* action, const QString& roomId)
{
    return QStringLiteral("device/") + pathSegment(deviceId) + QLatin1Char('/') +
           QLatin1String(action) + QLatin1Char('/') + pathSegment(roomId);
}

// Makes the answer reader for changes that return no data. The closure owns the message, since it
// is read only once the answer has arrived. The deduced return type requires this definition to
// stand before its callers.
auto refusedAs(QString message)
{
    return [message = std::move(message)](const HttpResponse& response) {
        checkResponseEnvelope(response, message);
    };
}

} // namespace rooms_api

QFuture<QJsonObject> RoomsApi::createRoom(const QString& spaceId, const QString& name)
{
    return sendAndRead(m_client,
                       HttpRequest::post(rooms_api::spaceRoomPath(spaceId),
                                         QJsonObject{{QStringLiteral("name"), name}}),
                       [](const HttpResponse& response) {
                           // The check comes first, so that the body of a refused answer is not
                           // taken for a room.
                           checkResponseEnvelope(response,
                                                 QStringLiteral("The room was not created"));
                           const QJsonValue data = envelopeData(response);
                           if (data.isObject())
                               return data.toObject();
                           // An empty map is a success too: RoomsPanelState::withRoomAdded can
                           // still make a room of it under a local id.
                           const QJsonValue body = response.json();
                           return body.isObject() ? body.toObject() : QJsonObject{};
                       });
}

QFuture<void> RoomsApi::renameRoom(const QString& spaceId, const QString& roomId,
                                   const QString& name)
{
    return sendAndRead(
        m_client,
        HttpRequest::put(rooms_api::spaceRoomPath(spaceId) + QLatin1Char('/') + pathSegment(roomId),
                         QJsonObject{{QStringLiteral("name"), name}}),
        rooms_api::refusedAs(QStringLiteral("The room was not renamed")));
}

QFuture<void> RoomsApi::deleteRoom(const QString& spaceId, const QString& roomId)
{
    // Deletion has its own "space/admin/" prefix, so spaceRoomPath does not fit here.
    return sendAndRead(m_client,
                       HttpRequest::del(QStringLiteral("space/admin/") + pathSegment(spaceId) +
                                        QStringLiteral("/room/") + pathSegment(roomId)),
                       rooms_api::refusedAs(QStringLiteral("The room was not deleted")));
}

QFuture<void> RoomsApi::assignDeviceToRoom(const QString& deviceId, const QString& roomId)
{
    return sendAndRead(m_client,
                       HttpRequest::post(rooms_api::devicePath(deviceId, "assign-to-room", roomId)),
                       rooms_api::refusedAs(QStringLiteral("The device was not attached")));
}

QFuture<void> RoomsApi::detachDeviceFromRoom(const QString& deviceId, const QString& roomId)
{
    return sendAndRead(
        m_client, HttpRequest::post(rooms_api::devicePath(deviceId, "detach-from-room", roomId)),
        rooms_api::refusedAs(QStringLiteral("The device was not detached")));
}

QFuture<QList<QJsonObject>> RoomsApi::fetchDeviceTypes()
{
    return sendAndRead(m_client, HttpRequest::get(QStringLiteral("device/types")),
                       [](const HttpResponse& response) {
                           QList<QJsonObject> types;
                           // toArray() gives an empty array for anything but a list, so such an
                           // answer ends as no types.
                           const QJsonValue data = envelopeData(response);
                           for (const QJsonValue& type : data.toArray()) {
                               // Entries that are not maps are dropped singly and the others keep
                               // their order: a map, a null and a 4 give one type.
                               if (type.isObject())
                                   types.append(type.toObject());
                           }
                           return types;
                       });
}

QFuture<void> RoomsApi::postAddDevice(const QString& hubId, const QString& deviceTypeId,
                                      const QString& name, const QString& roomId)
{
    // The future carries no device, so a caller has to reload the hub to show it, as
    // addDeviceToRoom does.
    return sendAndRead(
        m_client,
        HttpRequest::post(QStringLiteral("hub/") + pathSegment(hubId) + QStringLiteral("/room/") +
                              pathSegment(roomId) + QStringLiteral("/devices/add"),
                          QJsonObject{{QStringLiteral("name"), name},
                                      {QStringLiteral("deviceTypeId"), deviceTypeId}}),
        rooms_api::refusedAs(QStringLiteral("The device was not added")));
}

} // namespace zt
