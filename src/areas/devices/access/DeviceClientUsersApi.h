#pragma once

#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/access/ClientUser.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The client accounts of a device, on the main client. The device id and the e-mail are one
// encoded query value each, or a value of the JSON body.

// GET "noda/user/access?deviceId=": a bare list or the list under "data" (parseUserAccessList).
// An answer outside 2xx is a refusal, not a device without users: it fails with the status.
QFuture<QList<ClientUser>> fetchClientUsers(const DeviceApiClients& clients,
                                            const QString& deviceId);

// The changes succeed only for 2xx with no envelope code, or a 0 one; anything else fails with
// the status in its text form (checkResponseEnvelope), so that describeSaveError can tell it.
// POST "noda/user/invite" {"deviceId", "email", "clientAdmin"}.
QFuture<void> postClientInvite(const DeviceApiClients& clients, const QString& deviceId,
                               const QString& email, bool clientAdmin);
// POST "noda/user/access/client-admin" {"deviceId", "email", "clientAdmin"}.
QFuture<void> postClientAdmin(const DeviceApiClients& clients, const QString& deviceId,
                              const QString& email, bool clientAdmin);
// DELETE "noda/user/access?deviceId=&email=".
QFuture<void> deleteClientAccess(const DeviceApiClients& clients, const QString& deviceId,
                                 const QString& email);

} // namespace zt
