#pragma once

#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/access/DeviceAccessController.h"
#include "areas/devices/access/DeviceAccessStates.h"

#include <QtCore/QFuture>

namespace zt {

// The client users of one device as its tab shows them. Each change, on success, tells its
// toast and reloads; on failure it tells the describeSaveError text and leaves the list.
class ClientUsersController : public DeviceAccessController
{
public:
    ClientUsersController(DeviceApiClients clients, QString deviceId);

    const ClientUsersState& state() const { return m_state; }
    const QString& deviceId() const { return m_deviceId; }
    void setDeviceId(const QString& deviceId);

    // Loading with the error cleared, then the list, or the describeSaveError text of the
    // failure. Only the newest load lands.
    QFuture<void> load();
    // "Refresh": nothing while a load runs.
    void refresh();
    // "The user was invited."
    QFuture<void> invite(const QString& email, bool clientAdmin);
    // The opposite of the user's admin state, with its toast naming the e-mail; nothing for a
    // user without an e-mail.
    QFuture<void> toggleAdmin(const ClientUser& user);
    // "Access removed."; nothing for a user without an e-mail.
    QFuture<void> remove(const ClientUser& user);

private:
    void set(ClientUsersState next);
    QFuture<void> change(QFuture<void> sent, QString done);

    DeviceApiClients m_clients;
    QString m_deviceId;
    ClientUsersState m_state;
    quint64 m_load = 0;
    // Set by the first load: a device change before it loads nothing of its own.
    bool m_started = false;
};

} // namespace zt
