/*
 * Keeps this machine's receivers in step with the server: it loads the configuration, merges it
 * into the state and the stores, sends local edits back, and on two repeating timers uploads
 * delivery reports and sends heartbeats. A load passes through takeServerConfig(),
 * applyServerReceivers() and loadObjectMappings(), and ends with pushPendingReceivers().
 * pendingServerSave in the state marks the edits the server does not have yet and protects them
 * from its older copy. Continuations that use this object are tied to m_alive, directly through
 * guardedBy() or by way of m_steps.
 */
#include "areas/relay/engine/ServerSync.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderScope.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/api/RelayApi.h"
#include "areas/relay/api/RelayErrors.h"
#include "areas/relay/engine/EngineAccess.h"
#include "areas/relay/engine/ReceiverChannels.h"
#include "areas/relay/spool/DeliveryReportLog.h"
#include "areas/relay/store/RelayStoreProviders.h"
#include "areas/relay/store/WorkstationId.h"
#include "areas/relay/texts/RelaySyncTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QJsonDocument>

#include <utility>

namespace zt {

namespace {
namespace server_sync {

QString quoted(const QString& name)
{
    return QStringLiteral("«") + name + QStringLiteral("»");
}

QString appVersion()
{
    return QCoreApplication::applicationVersion();
}

// The text by which applyServerReceivers() tells a changed receiver from an unchanged one. Both
// sides of the comparison go through toJson(), so a field that toJson() leaves out would not count
// as a change.
QString localFormText(const ReceiverConfig& receiver)
{
    return QString::fromUtf8(QJsonDocument(receiver.toJson()).toJson(QJsonDocument::Compact));
}

} // namespace server_sync
} // namespace

// alive is copied into m_alive and then moved into m_steps, so m_alive has to stay declared before
// m_steps: members are initialised in the order of their declaration.
ServerSync::ServerSync(RelayController& engine, EngineAccess& access,
                       const ReceiverChannels& channels, TimeSource& time,
                       std::shared_ptr<bool> alive, QMap<QString, QString> serverIds)
    : m_engine(engine), m_access(access), m_channels(channels), m_alive(alive),
      m_steps(engine, std::move(alive)), m_serverIds(std::move(serverIds))
{
    // Through the controller, whose subclasses may take them over.
    m_heartbeatTimer =
        time.startRepeating(RelayController::serverTickMs, [this] { m_engine.sendHeartbeat(); });
    m_uploadTimer = time.startRepeating(RelayController::serverTickMs,
                                        [this] { m_engine.uploadDeliveryReports(); });
}

ServerSync::~ServerSync() = default;

// Ends the ticks and nothing else: a request already on its way goes on, and both methods can
// still be called directly.
void ServerSync::stopTicking()
{
    m_heartbeatTimer.reset();
    m_uploadTimer.reset();
}

bool ServerSync::holdsSettingsOf(const QString& receiverId) const
{
    // An id is in this map when it was loaded at construction, when the server's list named the
    // receiver, or when a save from here was answered with a server id. deleteReceiver() takes it
    // out again.
    return m_serverIds.contains(receiverId);
}

RelayApi& ServerSync::relayApi()
{
    return m_access.scope().read(relayApiProvider);
}

// --- Configuration --------------------------------------------------------------------------

QFuture<void> ServerSync::loadConfig(bool allowRetry)
{
    // A call made while a load runs does not wait for that load: its future is finished at once.
    if (m_engine.isDisposed() || m_engine.state().serverConfigLoading)
        return readyFuture();
    m_access.publish(m_engine.state().copyWith([](RelayState& s) {
        s.serverConfigLoading = true;
        s.serverConfigNotice.reset();
    }));
    // The id is put into the state before the request, because uploads and heartbeats take it from
    // there and do nothing without it.
    const QString machineId = m_access.scope().read(machineIdStoreProvider).machineId();
    m_access.publish(
        m_engine.state().copyWith([&machineId](RelayState& s) { s.machineId = machineId; }));

    QFuture<RelayServerConfig> fetched =
        EngineSteps::called<RelayServerConfig>([&] { return relayApi().fetchConfig(machineId); });
    // The continuation takes the future, not the value, so that it also runs after a failed
    // request. result() then rethrows the stored exception, and the catch passes it to
    // configLoadFailed(), along with anything takeServerConfig() throws directly.
    return fetched
        .then(guardedBy(m_alive,
                        [this, machineId, allowRetry](QFuture<RelayServerConfig> done) {
                            if (m_engine.isDisposed())
                                return readyFuture();
                            try {
                                return takeServerConfig(done.result(), machineId, allowRetry);
                            } catch (...) {
                                return configLoadFailed(std::current_exception(), machineId,
                                                        allowRetry);
                            }
                        }))
        .unwrap();
}

QFuture<void> ServerSync::takeServerConfig(const RelayServerConfig& config,
                                           const QString& machineId, bool allowRetry)
{
    // A workstation the server does not manage keeps its own receivers; only the object mappings
    // are fetched for them.
    QFuture<void> taken = EngineSteps::called<void>([&] {
        return config.managed ? applyServerReceivers(config.receivers)
                              : loadObjectMappings(m_engine.state().receivers);
    });
    return taken
        .then(guardedBy(m_alive,
                        [this, config, machineId, allowRetry](QFuture<void> applied) {
                            if (m_engine.isDisposed())
                                return readyFuture();
                            try {
                                // The future is finished by now, so this does not block; it is
                                // called because it rethrows a stored exception.
                                applied.waitForFinished();
                            } catch (...) {
                                return configLoadFailed(std::current_exception(), machineId,
                                                        allowRetry);
                            }
                            // The loading flag falls only after the receivers have been applied,
                            // so no second load can start while the first is still stopping and
                            // starting channels.
                            m_access.publish(m_engine.state().copyWith([&config](RelayState& s) {
                                s.serverConfigLoading = false;
                                s.managedByServer = config.managed;
                                if (config.managed)
                                    s.serverConfigNotice.reset();
                                else
                                    s.serverConfigNotice = RelaySyncTexts::notManaged();
                            }));
                            appLogger().info(QStringLiteral("Конфигурация интеграции получена: ") +
                                             QString::number(config.receivers.size()) +
                                             QStringLiteral(" приёмников, managed=") +
                                             (config.managed ? QStringLiteral("true")
                                                             : QStringLiteral("false")));
                            // Comes last, so that edits made while the load was under way are sent
                            // too. It runs for an unmanaged workstation as well.
                            return pushPendingReceivers();
                        }))
        .unwrap();
}

QFuture<void> ServerSync::configLoadFailed(std::exception_ptr error, const QString& machineId,
                                           bool allowRetry)
{
    const QString warning = QStringLiteral("Конфигурация интеграции недоступна: ");
    // In every failure the local receivers stay as they are, and so does forwarding.
    try {
        // Rethrown to sort the failure by its type: a RelayConfigException has a kind and a
        // message of its own, everything else gets the general notice.
        std::rethrow_exception(error);
    } catch (const RelayConfigException& failure) {
        if (m_engine.isDisposed())
            return readyFuture();
        // At most one registration for each load: the second attempt runs with allowRetry false,
        // so if the server still answers notRegistered, it ends in the notice below instead of
        // going round again.
        if (failure.kind() == RelayConfigFailure::notRegistered && allowRetry) {
            // loadConfig() does nothing while this flag is set, so the second attempt needs it
            // cleared.
            m_access.publish(
                m_engine.state().copyWith([](RelayState& s) { s.serverConfigLoading = false; }));
            return registerWorkstation(machineId)
                .then(guardedBy(m_alive,
                                [this](QFuture<bool> registered) {
                                    // When the registration failed, registerWorkstation() has
                                    // already published its notice, and there is nothing to retry.
                                    if (m_engine.isDisposed() || !registered.result())
                                        return readyFuture();
                                    return m_engine.loadServerConfig(false);
                                }))
                .unwrap();
        }
        appLogger().warning(warning + failure.message());
        const QString notice = relayErrorText(failure, RelaySyncTexts::loadFailed());
        // With managedByServer false, uploads and heartbeats pause as well, until a later load
        // finds the workstation managed.
        m_access.publish(m_engine.state().copyWith([&notice](RelayState& s) {
            s.serverConfigLoading = false;
            s.managedByServer = false;
            s.serverConfigNotice = notice;
        }));
    } catch (...) {
        appLogger().warning(warning + loggedErrorText(std::current_exception()));
        if (!m_engine.isDisposed()) {
            m_access.publish(m_engine.state().copyWith([](RelayState& s) {
                s.serverConfigLoading = false;
                s.managedByServer = false;
                s.serverConfigNotice = RelaySyncTexts::loadFailed();
            }));
        }
    }
    return readyFuture();
}

QFuture<bool> ServerSync::registerWorkstation(const QString& machineId)
{
    QFuture<RelayMachine> registered = EngineSteps::called<RelayMachine>([&] {
        return relayApi().registerMachine(server_sync::appVersion(), machineHostname(), machineId);
    });
    // A failed registration becomes the value false here, after it was logged and its notice
    // published, so the caller can read result() without a catch.
    return registered.then(guardedBy(m_alive, [this](QFuture<RelayMachine> done) {
        const QString warning = QStringLiteral("Рабочее место не зарегистрировано: ");
        std::optional<QString> notice;
        try {
            // The machine of this answer is not kept: saving registers its own when it needs one.
            appLogger().info(QStringLiteral("Рабочее место зарегистрировано: ") +
                             done.result().machineId);
            return true;
        } catch (const RelayConfigException& failure) {
            appLogger().warning(warning + failure.message());
            notice = relayErrorText(failure, RelaySyncTexts::registrationFailed());
        } catch (...) {
            appLogger().warning(warning + loggedErrorText(std::current_exception()));
            notice = RelaySyncTexts::registrationFailed();
        }
        if (!m_engine.isDisposed()) {
            m_access.publish(m_engine.state().copyWith([&notice](RelayState& s) {
                s.managedByServer = false;
                s.serverConfigNotice = notice;
            }));
        }
        return false;
    }));
}

QFuture<RelayMachine> ServerSync::ensureMachineRegistered()
{
    // The first successful answer serves all later saves of this run. A failure is not remembered,
    // so the next save tries to register again.
    if (m_machine)
        return readyFuture(*m_machine);
    return EngineSteps::called<RelayMachine>([this] {
               const QString machineId = m_access.scope().read(machineIdStoreProvider).machineId();
               return relayApi().registerMachine(server_sync::appVersion(), machineHostname(),
                                                 machineId);
           })
        .then(guardedBy(m_alive, [this](RelayMachine machine) {
            // This step takes the value, not the future: a failed registration skips it and
            // travels on as an exception to the last step of sendReceiver().
            m_machine = machine;
            return machine;
        }));
}

// --- The server's receivers -----------------------------------------------------------------

QFuture<void> ServerSync::applyServerReceivers(const QList<ServerReceiver>& receivers)
{
    if (m_engine.isDisposed())
        return readyFuture();
    // The list as it stands when the server's arrives; the steps below read the state afresh.
    const QList<ReceiverConfig> local = m_engine.state().receivers;
    QHash<QString, ReceiverConfig> currentById;
    // The local JSON form of each current receiver: what tells a changed one from the rest.
    QMap<QString, QString> before;
    for (const ReceiverConfig& receiver : local) {
        currentById.insert(receiver.id, receiver);
        before.insert(receiver.id, server_sync::localFormText(receiver));
    }
    const QSet<QString> pending = m_engine.state().pendingServerSave;

    QList<ReceiverConfig> next;
    QSet<QString> nextIds;
    // The new list follows the server's order. Example: with A, B and C here, B pending, and A, B
    // and D from the server, the result is A from the server with the local fields kept below, B
    // as it stands here, and D as sent; C ends up in removed.
    for (const ServerReceiver& server : receivers) {
        const QString& id = server.receiver.id;
        nextIds.insert(id);
        const auto current = currentById.constFind(id);
        if (current == currentById.constEnd()) {
            next.append(server.receiver);
        } else if (pending.contains(id)) {
            // Its local edit has not reached the server yet: the server's copy is older.
            next.append(*current);
        } else {
            // The server's form does not carry these; they stay as this machine set them.
            ReceiverConfig taken = server.receiver;
            taken.keepaliveEnabled = current->keepaliveEnabled;
            taken.keepaliveInterval = current->keepaliveInterval;
            taken.keepaliveHex = current->keepaliveHex;
            taken.surgardSpaceBeforeType = current->surgardSpaceBeforeType;
            taken.surgardTerminator = current->surgardTerminator;
            next.append(taken);
        }
    }
    QStringList removed;
    for (const ReceiverConfig& receiver : local) {
        if (!nextIds.contains(receiver.id))
            removed.append(receiver.id);
    }

    // The channels of receivers that are gone are stopped before the new list is published, so
    // none of them runs on without an entry in the state.
    QFuture<void> stopped = m_steps.oneAfterAnother(removed.size(), [this, removed](qsizetype i) {
        return m_engine.stopReceiver(removed.at(i));
    });
    return m_steps.afterwards(stopped, [this, receivers, next, nextIds, pending, before] {
        QMap<QString, ReceiverCodeTable> tables = m_engine.state().codeTables;
        // A receiver new to this run brings what this machine keeps for it: without its
        // registered objects every event would be refused as not registered until a restart.
        QMap<QString, RegisteredObjects> registered = m_engine.state().registeredObjects;
        QMap<QString, QList<ObjectMappingEntry>> localMappings =
            m_engine.state().localObjectMappings;
        for (const ReceiverConfig& receiver : next) {
            if (before.contains(receiver.id))
                continue;
            registered.insert(receiver.id, m_engine.registeredObjectsStoreFor(receiver.id).load());
            localMappings.insert(receiver.id,
                                 m_engine.objectMappingStoreFor(receiver.id, true).load());
        }
        for (const ServerReceiver& server : receivers) {
            const QString& id = server.receiver.id;
            // A receiver from the server's list goes by the same id on both sides, so the map
            // points from the id to itself.
            rememberServerId(id, id);
            // As with the settings above, a pending receiver keeps its local code table, in the
            // state and in the store.
            if (pending.contains(id))
                continue;
            // The server keeps no fallback rule, so the receiver's own is dropped with its table.
            ReceiverCodeTable table = server.codeTable;
            table.fallback.reset();
            tables.insert(id, table);
            m_engine.codeTableStoreFor(id).save(table);
        }
        std::optional<QString> selected = m_engine.state().selectedReceiverId;
        // The selection stays while its receiver is still in the list. Otherwise it moves to the
        // first receiver, or to none when the list is empty.
        if (!selected || !nextIds.contains(*selected)) {
            if (next.isEmpty())
                selected.reset();
            else
                selected = next.first().id;
        }
        // The five fields change in one publication, so no state shows a new receiver without its
        // tables and registered objects.
        m_access.publish(m_engine.state().copyWith([&](RelayState& s) {
            s.receivers = next;
            s.codeTables = tables;
            s.registeredObjects = registered;
            s.localObjectMappings = localMappings;
            s.selectedReceiverId = selected;
        }));
        // A write that fails keeps the list for this run; the store logs it.
        m_access.scope().read(receiverStoreProvider).saveReceivers(next);
        // The channels are touched only after the mappings have been asked for, so a channel
        // started below already finds the fetched entries in the state.
        return m_steps.afterwards(loadObjectMappings(next), [this, next, before] {
            return m_steps.oneAfterAnother(next.size(), [this, next, before](qsizetype i) {
                const ReceiverConfig receiver = next.at(i);
                const auto was = before.constFind(receiver.id);
                // Changed means new here or different in its JSON form. An unchanged receiver is
                // not stopped, so a reload that brings nothing new does not break its connection.
                const bool changed =
                    was == before.constEnd() || *was != server_sync::localFormText(receiver);
                QFuture<void> ready = changed ? m_engine.stopReceiver(receiver.id) : readyFuture();
                return m_steps.afterwards(ready, [this, receiver, changed] {
                    // Not limited to changed receivers, so an enabled one that was not running
                    // gets a start as well. A changed one that is disabled or has no valid address
                    // was stopped just above; stopping leaves the last status in the state, so it
                    // is set to idle here.
                    if (receiver.enabled && receiver.hasValidAddress())
                        m_engine.startReceiver(receiver);
                    else if (changed)
                        m_engine.setChannelStatus(receiver.id, ChannelStatus::idle());
                    return readyFuture();
                });
            });
        });
    });
}

QFuture<void> ServerSync::loadObjectMappings(const QList<ReceiverConfig>& receivers)
{
    if (m_engine.isDisposed())
        return readyFuture();
    // The results gather here and are published once at the end: ten receivers replace the state
    // once, not ten times. The map is shared because the continuations run after this method has
    // returned.
    auto fetched = std::make_shared<QMap<QString, QList<ObjectMappingEntry>>>();
    QFuture<void> all =
        m_steps.oneAfterAnother(receivers.size(), [this, receivers, fetched](qsizetype i) {
            const ReceiverConfig receiver = receivers.at(i);
            return EngineSteps::called<QList<ObjectMappingEntry>>(
                       [&] { return relayApi().fetchObjectMapping(receiver.id); })
                .then(guardedBy(
                    m_alive, [this, receiver, fetched](QFuture<QList<ObjectMappingEntry>> done) {
                        // The failure is caught for each receiver, so one whose entries cannot be
                        // fetched neither stops the rest nor fails the whole load.
                        try {
                            const QList<ObjectMappingEntry> entries = done.result();
                            if (m_engine.isDisposed())
                                return;
                            fetched->insert(receiver.id, entries);
                            // Stored as soon as it arrives, without waiting for the other
                            // receivers.
                            m_engine.objectMappingStoreFor(receiver.id, false).save(entries);
                        } catch (...) {
                            // The receiver keeps the entries it had.
                            appLogger().warning(QStringLiteral("Номера объектов ") +
                                                server_sync::quoted(receiver.displayName()) +
                                                QStringLiteral(" недоступны: ") +
                                                loggedErrorText(std::current_exception()));
                        }
                    }));
        });
    return m_steps.afterwards(all, [this, fetched] {
        m_access.publish(m_engine.state().copyWith([&fetched](RelayState& s) {
            for (auto it = fetched->constBegin(); it != fetched->constEnd(); ++it)
                s.serverObjectMappings.insert(it.key(), it.value());
        }));
        return readyFuture();
    });
}

// --- Saving and deleting on the server ------------------------------------------------------

QFuture<void> ServerSync::saveReceiver(const ReceiverConfig& receiver)
{
    if (m_engine.isDisposed())
        return readyFuture();
    // The receiver is marked pending before anything is sent, so that a configuration arriving
    // meanwhile does not overwrite the edit with the server's older copy.
    const QString id = receiver.id;
    m_access.publish(
        m_engine.state().copyWith([&id](RelayState& s) { s.pendingServerSave.insert(id); }));
    // One save of a receiver at a time, in the order asked: a second one sent while the first
    // is on its way would not know the server id the first is about to bring, and would create
    // the receiver on the server once more.
    QFuture<void> saved;
    if (const auto running = m_saving.constFind(id); running != m_saving.constEnd()) {
        // The outcome of the earlier save does not matter: the continuation takes its future
        // unread, so this save is sent even when that one failed.
        QFuture<void> before = running->future;
        saved =
            before
                .then(guardedBy(m_alive,
                                [this, receiver](QFuture<void>) { return sendReceiver(receiver); }))
                .unwrap();
    } else {
        saved = sendReceiver(receiver);
    }
    // The ticket tells whether the entry is still this save's own. Example: save 1 is under way
    // and save 2 is chained to it, so the entry holds ticket 2. When save 1 ends, its ticket
    // differs and the entry stays; when save 2 ends, it is erased. Without the ticket, the end of
    // save 1 would erase the entry, and a third save would not wait for the second.
    const quint64 ticket = ++m_saveTickets;
    // Inserted before the continuation below is attached, since that one may run at once if the
    // save has already finished, and must then find the entry to erase.
    m_saving.insert(id, {ticket, saved});
    return saved.then(guardedBy(m_alive, [this, id, ticket](QFuture<void>) {
        const auto last = m_saving.constFind(id);
        if (last != m_saving.constEnd() && last->ticket == ticket)
            m_saving.erase(last);
    }));
}

// Registers the workstation if that has not been done, sends the receiver and records the outcome.
// A refused or failed save does not fail the returned future: it shows in pendingServerSave, where
// the id stays, and in serverSaveNotice.
QFuture<void> ServerSync::sendReceiver(const ReceiverConfig& receiver)
{
    if (m_engine.isDisposed())
        return readyFuture();
    const QString id = receiver.id;
    const QString name = receiver.displayName();
    // Taken afresh each time: saves of different receivers are not serialised, and none may
    // lose another's id.
    m_access.publish(
        m_engine.state().copyWith([&id](RelayState& s) { s.pendingServerSave.insert(id); }));
    return ensureMachineRegistered()
        .then(guardedBy(m_alive,
                        [this, receiver](RelayMachine machine) {
                            // Looked up only now, after the registration and after any earlier
                            // save of this receiver, so that an id that save brought is used.
                            // Without a known id the server gets nullopt.
                            const auto serverId = m_serverIds.constFind(receiver.id);
                            // The settings are those handed to this save, while the code table is
                            // read from the state as it stands at this moment.
                            return relayApi().saveReceiver(
                                m_engine.state().codeTableFor(receiver.id),
                                machine.companyId.value_or(QString()),
                                machine.id.value_or(QString()), receiver,
                                serverId == m_serverIds.constEnd()
                                    ? std::nullopt
                                    : std::optional<QString>(*serverId));
                        }))
        .unwrap()
        .then(guardedBy(m_alive, [this, id, name](QFuture<QString> done) {
            std::optional<QString> notice;
            QString error;
            // A failed registration arrives here just like a failed request, since the steps
            // between are skipped; result() rethrows either one.
            try {
                const QString serverId = done.result();
                if (m_engine.isDisposed())
                    return;
                rememberServerId(id, serverId);
                m_access.publish(m_engine.state().copyWith([&id](RelayState& s) {
                    // This clears the mark even when another save of the same receiver waits
                    // behind this one; sendReceiver() sets it again when that save begins.
                    s.pendingServerSave.remove(id);
                    s.serverSaveNotice.reset();
                }));
                appLogger().info(QStringLiteral("Приёмник ") + server_sync::quoted(name) +
                                 QStringLiteral(" сохранён на сервере"));
                return;
            } catch (const RelayConfigException& failure) {
                notice = relayErrorText(failure, RelaySyncTexts::saveFailed(),
                                        RelaySyncTexts::editRefused());
                error = failure.toString();
            } catch (...) {
                notice = RelaySyncTexts::saveFailed();
                error = loggedErrorText(std::current_exception());
            }
            appLogger().warning(QStringLiteral("Приёмник ") + server_sync::quoted(name) +
                                QStringLiteral(" не сохранён на сервере: ") + error);
            if (m_engine.isDisposed())
                return;
            // It stays pending until a later push saves it.
            m_access.publish(m_engine.state().copyWith([&id, &notice](RelayState& s) {
                s.pendingServerSave.insert(id);
                s.serverSaveNotice = notice;
            }));
        }));
}

QFuture<void> ServerSync::pushPendingReceivers()
{
    if (m_engine.isDisposed() || m_engine.state().pendingServerSave.isEmpty())
        return readyFuture();
    // Only the ids are noted, in the order of the list, because a receiver may be edited or
    // deleted while those before it are being sent.
    QStringList ids;
    for (const ReceiverConfig& receiver : m_engine.state().receivers)
        ids.append(receiver.id);
    return m_steps.oneAfterAnother(ids.size(), [this, ids](qsizetype i) {
        // Whether it is still pending, and as it stands, at its turn. A save on its way says
        // itself whether it stays pending.
        if (!m_engine.state().pendingServerSave.contains(ids.at(i)) || m_saving.contains(ids.at(i)))
            return readyFuture();
        const std::optional<ReceiverConfig> receiver = m_engine.state().receiverById(ids.at(i));
        // A receiver deleted in the meantime is passed over. The call goes through the controller,
        // as the timers' calls do.
        return receiver ? m_engine.saveReceiverOnServer(*receiver) : readyFuture();
    });
}

void ServerSync::rememberServerId(const QString& receiverId, const QString& serverId)
{
    // Without this check every load would rewrite the store once for each receiver, since
    // applyServerReceivers() calls this for the whole list.
    const auto known = m_serverIds.constFind(receiverId);
    if (known != m_serverIds.constEnd() && *known == serverId)
        return;
    m_serverIds.insert(receiverId, serverId);
    if (!m_engine.isDisposed())
        m_access.scope().read(serverIdStoreProvider).save(m_serverIds);
}

QFuture<void> ServerSync::deleteReceiver(const QString& receiverId)
{
    const auto known = m_serverIds.find(receiverId);
    // Never saved on the server: there is nothing to delete there.
    if (known == m_serverIds.end())
        return readyFuture();
    // Copied before the erase, which invalidates the iterator; the request below still needs the
    // id.
    const QString serverId = *known;
    m_serverIds.erase(known);
    if (m_engine.isDisposed())
        return readyFuture();
    // The id is gone from the map and the store before the server has answered, so a later save
    // under the same local id is sent without a server id. A failed deletion does not bring it
    // back and shows as a notice.
    m_access.scope().read(serverIdStoreProvider).save(m_serverIds);
    return EngineSteps::called<void>([&] { return relayApi().deleteReceiver(serverId); })
        .then(guardedBy(m_alive, [this, receiverId](QFuture<void> done) {
            try {
                done.waitForFinished();
            } catch (...) {
                appLogger().warning(QStringLiteral("Приёмник ") + receiverId +
                                    QStringLiteral(" не удалён на сервере: ") +
                                    loggedErrorText(std::current_exception()));
                if (!m_engine.isDisposed()) {
                    m_access.publish(m_engine.state().copyWith([](RelayState& s) {
                        s.serverSaveNotice = RelaySyncTexts::deletionFailed();
                    }));
                }
            }
        }));
}

// --- Every minute ---------------------------------------------------------------------------

QFuture<void> ServerSync::uploadDeliveryReports()
{
    const RelayState& state = m_engine.state();
    // m_uploading keeps the next tick from starting a second run, which would read and send the
    // same reports while the first still waits for its answer.
    if (m_engine.isDisposed() || m_uploading || !state.machineId || !state.managedByServer)
        return readyFuture();
    m_uploading = true;
    const QString machineId = *state.machineId;
    // The list is taken once for the whole run. It shares ownership of the logs, so the reports of
    // a receiver stopped during the run are still sent.
    const QList<std::pair<QString, std::shared_ptr<DeliveryReportLog>>> logs =
        m_channels.reportLogs();
    const QString warning = QStringLiteral("Отчёт о доставке не отправлен: ");
    QFuture<void> all =
        m_steps.oneAfterAnother(logs.size(), [this, logs, machineId, warning](qsizetype i) {
            // Named copies, not a structured binding: the lambdas below capture them.
            const QString receiverId = logs.at(i).first;
            const auto log = logs.at(i).second;
            QList<StoredDeliveryReport> stored;
            try {
                // A log that cannot be read is skipped: the finished future returned below lets
                // the run go on to the next receiver.
                stored = log->readPending();
            } catch (...) {
                appLogger().warning(warning + loggedErrorText(std::current_exception()));
                return readyFuture();
            }
            if (stored.isEmpty())
                return readyFuture();
            // The request needs the bare reports, the removal their ids. Both come from the same
            // read, so what is removed later is exactly what was sent, not a report added in
            // between.
            QList<DeliveryReport> items;
            for (const StoredDeliveryReport& report : stored)
                items.append(report.report);
            return EngineSteps::called<void>(
                       [&] { return relayApi().uploadDeliveries(items, machineId, receiverId); })
                .then([log = log, stored, warning](QFuture<void> done) {
                    // This step works on its own copies and does not use this, so it needs no
                    // guard: reports the server has taken are removed even when the engine has
                    // gone meanwhile.
                    try {
                        done.waitForFinished();
                    } catch (...) {
                        // They stay for the next run.
                        appLogger().warning(warning + loggedErrorText(std::current_exception()));
                        return;
                    }
                    for (const StoredDeliveryReport& report : stored) {
                        // Each removal has its own catch, so one that fails does not keep the
                        // others from being removed.
                        try {
                            log->remove(report.id);
                        } catch (...) {
                            appLogger().warning(QStringLiteral("Отправленный отчёт о доставке не "
                                                               "удалён: ") +
                                                loggedErrorText(std::current_exception()));
                        }
                    }
                });
        });
    // Taking the future lets this run after a failed run too; otherwise the flag would stay set
    // and no upload would start again.
    return all.then(guardedBy(m_alive, [this](QFuture<void>) { m_uploading = false; }));
}

QFuture<void> ServerSync::sendHeartbeat()
{
    const RelayState& state = m_engine.state();
    // loadConfig() supplies the machine id, and only a managed configuration sets managedByServer,
    // so no heartbeat goes out before such a load has succeeded.
    if (m_engine.isDisposed() || !state.machineId || !state.managedByServer ||
        state.receivers.isEmpty())
        return readyFuture();
    QList<QByteArray> entries;
    // Each receiver in the list is reported with its status, whether or not its channel runs.
    for (const ReceiverConfig& receiver : state.receivers)
        entries.append(heartbeatReceiverJson(receiver.id, state.statusFor(receiver.id)));
    const QString machineId = *state.machineId;
    return EngineSteps::called<void>([&] {
               return relayApi().sendHeartbeat(machineId, entries, server_sync::appVersion());
           })
        .then([](QFuture<void> done) {
            // A failed heartbeat is logged and not repeated; the next tick sends a new one with
            // the statuses of that moment.
            try {
                done.waitForFinished();
            } catch (...) {
                appLogger().warning(QStringLiteral("Heartbeat не отправлен: ") +
                                    loggedErrorText(std::current_exception()));
            }
        });
}

} // namespace zt
