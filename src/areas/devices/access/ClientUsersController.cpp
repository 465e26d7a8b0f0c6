/*
 * Runs the client users tab of one device. invite, toggleAdmin and remove each start a request and
 * hand it to change(), which tells the outcome and, on success, calls load(). The state is
 * replaced as a whole through set(), which calls the listener only when something differs. load()
 * must have been called once before refresh() or setDeviceId() sends a request, because the state
 * starts out as loading and m_started as false.
 */
#include "areas/devices/access/ClientUsersController.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/SaveErrorText.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/access/DeviceClientUsersApi.h"
#include "areas/devices/texts/DeviceAccessTexts.h"

namespace zt {

ClientUsersController::ClientUsersController(DeviceApiClients clients, QString deviceId)
    : m_clients(clients), m_deviceId(std::move(deviceId))
{
}

void ClientUsersController::set(ClientUsersState next)
{
    // The very first load() builds a state equal to the default one, loading and without an error,
    // so it notifies nobody.
    if (next == m_state)
        return;
    m_state = std::move(next);
    changed();
}

void ClientUsersController::setDeviceId(const QString& deviceId)
{
    if (deviceId == m_deviceId)
        return;
    m_deviceId = deviceId;
    if (m_started)
        load();
}

QFuture<void> ClientUsersController::load()
{
    m_started = true;
    // Each load takes the next number. If load 1 answers after load 2 has begun, 1 no longer
    // equals m_load and its answer is dropped, be it a list or an error.
    const quint64 load = ++m_load;
    // Starting from a copy keeps the users already listed in place while the request runs.
    ClientUsersState next = m_state;
    next.loading = true;
    next.error.reset();
    set(std::move(next));
    const QString deviceId = m_deviceId;
    using List = QList<ClientUser>;
    return requestOf<List>([this, deviceId] { return fetchClientUsers(m_clients, deviceId); })
        .then(guarded(this,
                      [this, load, deviceId](QFuture<List> done) {
                          if (load != m_load)
                              return;
                          ClientUsersState next = m_state;
                          next.loading = false;
                          try {
                              // result() rethrows a failed request, so the catch below runs and
                              // next.users stays as copied.
                              next.users = done.result();
                          } catch (...) {
                              appLogger().warning(QStringLiteral("✗ Client users (") + deviceId +
                                                  QStringLiteral("): ") +
                                                  loggedErrorText(std::current_exception()));
                              next.error = describeSaveError(std::current_exception());
                          }
                          set(std::move(next));
                      }))
        .onFailed([] {});
}

void ClientUsersController::refresh()
{
    if (!m_state.loading)
        load();
}

QFuture<void> ClientUsersController::change(QFuture<void> sent, QString done)
{
    // Copied for the log, because m_deviceId may name another device by the time the answer
    // arrives.
    const QString deviceId = m_deviceId;
    return sent
        .then(guarded(this,
                      [this, deviceId, done](QFuture<void> answer) {
                          try {
                              // The future has finished by now; the call is there to rethrow a
                              // failure, as a void future has no result to read.
                              answer.waitForFinished();
                          } catch (...) {
                              appLogger().warning(QStringLiteral("✗ Client user change (") +
                                                  deviceId + QStringLiteral("): ") +
                                                  loggedErrorText(std::current_exception()));
                              tell(describeSaveError(std::current_exception()));
                              return;
                          }
                          tell(done);
                          // The new list comes from the service instead of being patched locally,
                          // and it is fetched for the device set at this moment.
                          load();
                      }))
        .onFailed([] {});
}

QFuture<void> ClientUsersController::invite(const QString& email, bool clientAdmin)
{
    return change(requestOf<void>(
                      [&] { return postClientInvite(m_clients, m_deviceId, email, clientAdmin); }),
                  DeviceAccessTexts::userInvited());
}

QFuture<void> ClientUsersController::toggleAdmin(const ClientUser& user)
{
    // Without an e-mail the right would be granted to, or taken from, nobody: as removal, the
    // toggle sends nothing.
    if (user.email.isEmpty())
        return QtFuture::makeReadyFuture();
    // Both the toast and the request derive from this one value: an admin gets the revoked text
    // and sends false.
    const bool wasAdmin = user.clientAdmin;
    const QString done =
        (wasAdmin ? DeviceAccessTexts::adminRevoked() : DeviceAccessTexts::adminGranted())
            .arg(user.email);
    return change(requestOf<void>([&] {
                      return postClientAdmin(m_clients, m_deviceId, user.email, !wasAdmin);
                  }),
                  done);
}

QFuture<void> ClientUsersController::remove(const ClientUser& user)
{
    if (user.email.isEmpty())
        return QtFuture::makeReadyFuture();
    return change(
        requestOf<void>([&] { return deleteClientAccess(m_clients, m_deviceId, user.email); }),
        DeviceAccessTexts::accessRemoved());
}

} // namespace zt
