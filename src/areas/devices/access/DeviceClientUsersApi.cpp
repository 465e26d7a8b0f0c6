/*
 * Sends the requests behind the client users tab and turns their answers into futures. The list
 * request checks the status itself and then maps each entry to a ClientUser. The three changes go
 * through sendChange, which reads nothing from the answer but whether the envelope accepts it. A
 * refusal surfaces as a failed future, which the caller has to handle.
 */
#include "areas/devices/access/DeviceClientUsersApi.h"

#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpClient.h"
#include "api/http/HttpFailure.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/devices/DeviceListBodies.h"

namespace zt {

namespace client_users_api {

// Shared by the list and the removal, which differ in the HTTP method and the query.
const QString kAccessPath = QStringLiteral("noda/user/access");

// The invitation and the admin change send the same three keys, so a key altered here changes both
// requests.
QJsonObject changeBody(const QString& deviceId, const QString& email, bool clientAdmin)
{
    return {{QStringLiteral("deviceId"), deviceId},
            {QStringLiteral("email"), email},
            {QStringLiteral("clientAdmin"), clientAdmin}};
}

QFuture<void> sendChange(const DeviceApiClients& clients, HttpRequest request,
                         const QString& refused)
{
    // The refusal text is captured by value because the reader may run after this call has
    // returned.
    return sendAndRead(clients.main, std::move(request), [refused](const HttpResponse& response) {
        checkResponseEnvelope(response, refused);
    });
}

} // namespace client_users_api

using namespace client_users_api;

QFuture<QList<ClientUser>> fetchClientUsers(const DeviceApiClients& clients,
                                            const QString& deviceId)
{
    HttpRequest request = HttpRequest::get(kAccessPath);
    addQueryValue(request.query, QStringLiteral("deviceId"), deviceId);
    return sendAndRead(clients.main, std::move(request), [](const HttpResponse& response) {
        // The status is checked before the body is parsed, since an error body without a list
        // could otherwise pass for a device that has no users.
        if (response.status < 200 || response.status > 299) {
            throw HttpFailure(HttpFailureKind::badResponse,
                              QStringLiteral("the device's client users were refused"),
                              response.request, response);
        }
        QList<ClientUser> users;
        for (const QJsonObject& map : parseUserAccessList(response.json()))
            users.append(ClientUser::fromJson(map));
        return users;
    });
}

QFuture<void> postClientInvite(const DeviceApiClients& clients, const QString& deviceId,
                               const QString& email, bool clientAdmin)
{
    return sendChange(clients,
                      HttpRequest::post(QStringLiteral("noda/user/invite"),
                                        changeBody(deviceId, email, clientAdmin)),
                      QStringLiteral("the client user was not invited"));
}

QFuture<void> postClientAdmin(const DeviceApiClients& clients, const QString& deviceId,
                              const QString& email, bool clientAdmin)
{
    // clientAdmin is the state to reach, not a toggle: false takes the right away, and the caller
    // does the inverting.
    return sendChange(clients,
                      HttpRequest::post(QStringLiteral("noda/user/access/client-admin"),
                                        changeBody(deviceId, email, clientAdmin)),
                      QStringLiteral("the client admin was not changed"));
}

QFuture<void> deleteClientAccess(const DeviceApiClients& clients, const QString& deviceId,
                                 const QString& email)
{
    // The removal names its target in the query and sets no JSON body, so changeBody plays no part
    // here.
    HttpRequest request = HttpRequest::del(kAccessPath);
    addQueryValue(request.query, QStringLiteral("deviceId"), deviceId);
    addQueryValue(request.query, QStringLiteral("email"), email);
    return sendChange(clients, std::move(request),
                      QStringLiteral("the client's access was not removed"));
}

} // namespace zt
