/*
 * Holds the state of the device card: what it lists, what is selected and which commands are under
 * way. Showing an object replaces the whole state and raises m_shown; hub answers and command ends
 * compare the number they started with against it, so late ones leave the new object alone. Live
 * reports and commands edit a copy of the current state and set it back. User and arm requests all
 * go through runDeviceCommand, which does the key check, the logging and the message.
 */
#include "areas/devices/DeviceCardNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/CommandErrorText.h"
#include "areas/devices/DeviceRequests.h"
#include "areas/devices/LiveStatus.h"
#include "base/TextForm.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<DeviceCardNotifier> deviceCardProvider{"deviceCardProvider",
                                                              SessionScope{130}};

QString DeviceCardSubject::toString() const
{
    return TextForm(*this).str();
}

void DeviceCardNotifier::load(DeviceCardSubject subject)
{
    // Taken before the branch, so that showing an object without a request also outdates an
    // earlier hub's answer. With hub A at 1 and hub B at 2, A's late answer finds 1 against 2 and
    // is dropped.
    const quint64 shown = ++m_shown;
    const QString hubId = subject.hubId.trimmed();
    if (subject.kind != EngineerDeviceApiMode::hub || hubId.isEmpty()) {
        // A hub without an id has nothing to ask; its row's devices are all the card can list.
        showLoaded(std::move(subject.items), subject.kind, subject.partition);
        return;
    }
    // A fresh state rather than a changed copy, so the old selection, message and command keys go
    // at once. The partition arrives with showLoaded.
    DeviceCardState next;
    next.kind = EngineerDeviceApiMode::hub;
    next.loading = true;
    setState(next);
    fetchHubDevices(ref().read(deviceApiClientsProvider), subject.hubId)
        .then([self = QPointer<DeviceCardNotifier>(this), shown,
               subject](QFuture<QList<DeviceListItem>> done) {
            QList<DeviceListItem> items;
            try {
                // result() rethrows the request's failure, which is logged even if the card has
                // moved on by then.
                items = done.result();
            } catch (...) {
                appLogger().warning(QStringLiteral("Приборы хаба ") + subject.hubId +
                                    QStringLiteral(" не получены: ") +
                                    loggedErrorText(std::current_exception()));
                items = subject.items;
            }
            // The pointer is tested first, since the notifier may be gone by the time the answer
            // comes.
            if (!self || self->isDisposed() || shown != self->m_shown)
                return;
            self->showLoaded(std::move(items), EngineerDeviceApiMode::hub, subject.partition);
        });
}

void DeviceCardNotifier::showLoaded(QList<DeviceListItem> items, EngineerDeviceApiMode kind,
                                    std::optional<int> partition)
{
    // A device without an id can neither be commanded nor followed live.
    items.removeIf([](const DeviceListItem& item) { return item.id.trimmed().isEmpty(); });
    // The loading flag is false in a new state, so setting this one also ends the loading shown by
    // load.
    DeviceCardState next;
    next.kind = kind;
    next.partition = partition;
    // Read before the list is moved away below. With ids "", "A7" and "B2" the blank one is
    // already out and "A7" is selected; an empty list selects nothing.
    if (!items.isEmpty())
        next.selectedId = items.first().id;
    next.items = std::move(items);
    setState(next);
}

// Leaves m_shown alone, so commands already under way still report to this card.
void DeviceCardNotifier::setItems(QList<DeviceListItem> items)
{
    setState(state().copyWith({.items = std::move(items)}));
}

void DeviceCardNotifier::showDevices(QList<DeviceListItem> items, EngineerDeviceApiMode kind,
                                     std::optional<QString> selectedId)
{
    // Outdates both a hub list still loading and the ends of commands sent for the previous
    // object.
    ++m_shown;
    DeviceCardState next;
    next.items = std::move(items);
    next.kind = kind;
    next.selectedId = std::move(selectedId);
    setState(next);
}

void DeviceCardNotifier::selectDevice(const QString& id)
{
    DeviceCardState next = state();
    // Cleared first, so an id missing from the list leaves no selection instead of the old one.
    next.selectedId = std::nullopt;
    for (const DeviceListItem& item : next.items) {
        if (item.id == id)
            next.selectedId = id;
    }
    setState(next);
}

void DeviceCardNotifier::applyDeviceStatusToDeviceCard(const DeviceStatusReport& report)
{
    if (report.device.isEmpty() || state().items.isEmpty())
        return;
    // Works on a copy and sets it once, after each item with the reported id is updated; the
    // others stay as they are.
    QList<DeviceListItem> items = state().items;
    for (DeviceListItem& item : items) {
        if (item.id != report.device)
            continue;
        item.online = deviceItemOnline(report.status, item.online);
        item.raw = mergeLiveState(item.raw, report.payload);
    }
    setState(state().copyWith({.items = std::move(items)}));
}

QFuture<bool> DeviceCardNotifier::runDeviceCommand(const QString& key,
                                                   const std::function<QFuture<void>()>& request)
{
    // The same command twice at once would reach the device twice (two reboots, two arm
    // requests); the one already on its way answers for both.
    if (state().isInFlight(key))
        return QtFuture::makeReadyFuture(false);
    // The new key goes last in inFlight, which is what lets the end of a command find the latest
    // one still running.
    DeviceCardState started = state().copyWith({.busyCommand = key, .clearMessage = true});
    started.inFlight.append(key);
    setState(started);
    QFuture<void> sent = requestOf<void>(request);
    return valueOr(sent.then([self = QPointer<DeviceCardNotifier>(this), key,
                              shown = m_shown](QFuture<void> done) {
        std::exception_ptr error;
        try {
            // The future has already finished here, so this does not block; it is called to
            // rethrow a failure.
            done.waitForFinished();
        } catch (...) {
            error = std::current_exception();
        }
        if (error)
            appLogger().warning(QStringLiteral("Команда устройства «") + key +
                                QStringLiteral("» не выполнена: ") + loggedErrorText(error));
        // With no card left the answer is false, even for a command that succeeded.
        if (!self || self->isDisposed())
            return false;
        // Once the card shows another object, its state is not this command's to touch.
        if (shown != self->m_shown)
            return !error;
        // Read anew, because other commands and live reports may have changed the state since this
        // command started.
        DeviceCardState ended = self->state();
        ended.inFlight.removeOne(key);
        // A later command owns the spinner now; this end leaves it to that one. When the
        // shown command ends, an older one still on its way is shown again.
        if (ended.busyCommand == key) {
            // If "arm" and then "reboot" start, "reboot" is shown; when it ends first, inFlight
            // holds just "arm", which is shown again. If "arm" ends first, the shown "reboot"
            // stays.
            ended.busyCommand = ended.inFlight.isEmpty()
                                    ? std::nullopt
                                    : std::optional<QString>(ended.inFlight.last());
        }
        if (error)
            ended.message = describeCommandError(error);
        self->setState(ended);
        return !error;
    }),
                   [] { return false; });
}

QFuture<bool> DeviceCardNotifier::saveUser(const DeviceApiClients& clients, const QString& deviceId,
                                           int user, const QJsonObject& body)
{
    // Settled at the call from the object then shown, and captured by value for the request.
    const bool noda = state().kind != EngineerDeviceApiMode::hub;
    return runDeviceCommand(QStringLiteral("user-") + QString::number(user),
                            [&clients, deviceId, noda, user, body] {
                                return saveDeviceUser(clients, deviceId, noda, user, body);
                            });
}

QFuture<bool> DeviceCardNotifier::deleteUser(const DeviceApiClients& clients,
                                             const QString& deviceId, int user)
{
    const bool noda = state().kind != EngineerDeviceApiMode::hub;
    // The key differs from the one for saving, so a save and a delete of the same user do not
    // block each other.
    return runDeviceCommand(QStringLiteral("user-delete-") + QString::number(user),
                            [&clients, deviceId, noda, user] {
                                return deleteDeviceUser(clients, deviceId, noda, user);
                            });
}

QFuture<bool> DeviceCardNotifier::setUserPin(const DeviceApiClients& clients,
                                             const QString& deviceId, int user, const QString& pin)
{
    const bool noda = state().kind != EngineerDeviceApiMode::hub;
    return runDeviceCommand(QStringLiteral("user-pin-") + QString::number(user),
                            [&clients, deviceId, noda, user, pin] {
                                return setDeviceUserPin(clients, deviceId, noda, user, pin);
                            });
}

QFuture<bool> DeviceCardNotifier::arm(const DeviceApiClients& clients, const QString& deviceId,
                                      std::optional<int> group)
{
    const bool noda = state().kind != EngineerDeviceApiMode::hub;
    // The key carries no group, so while one group is being armed, arming another is refused too.
    return runDeviceCommand(QStringLiteral("arm"), [&clients, deviceId, noda, group] {
        return armDevice(clients, deviceId, noda, group);
    });
}

void DeviceCardNotifier::clearMessage()
{
    setState(state().copyWith({.clearMessage = true}));
}

} // namespace zt
