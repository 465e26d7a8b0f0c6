// The forwarding engine's side of the server: registering the workstation, loading the server's
// configuration and, while the server manages this workstation, taking its receivers; saving and
// deleting receivers there; the object mappings; the delivery upload and the heartbeat.

#include "areas/relay/RelayController.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/relay/api/RelayApi.h"
#include "areas/relay/api/RelayErrors.h"
#include "areas/relay/spool/DeliveryReportLog.h"
#include "areas/relay/store/RelayStoreProviders.h"
#include "areas/relay/store/WorkstationId.h"
#include "areas/relay/transport/SerialPortListing.h"
#include "areas/relay/validation/ServerAddressCheck.h"
#include "l10n/texts/RelaySyncTexts.h"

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

// A call that throws before it has a future fails its future instead.
template <class T, class Call> QFuture<T> called(Call call)
{
    // The call runs at once, inside this function, so callers may capture their locals by
    // reference. An exception thrown here reaches the same continuation as one that arrives later,
    // and the callers handle failure in one place.
    try {
        return call();
    } catch (...) {
        return failedFuture<T>(std::current_exception());
    }
}

// QJsonObject keeps its keys sorted, so equal settings give equal text and two forms can be
// compared as strings. A field that toJson leaves out does not count as a change.
QString localFormText(const ReceiverConfig& receiver)
{
    return QString::fromUtf8(QJsonDocument(receiver.toJson()).toJson(QJsonDocument::Compact));
}

} // namespace server_sync
} // namespace

RelayApi& RelayController::relayApi()
{
    return ref().read(relayApiProvider);
}

// Runs the steps strictly in turn by calling itself: with a count of 3 it runs steps 0, 1 and 2,
// and the call with from at 3 ends the chain. Disposal also ends it with a ready future, so the
// result does not tell a full run from one cut short. A step may run long after the caller has
// returned and must own what it captures.
QFuture<void> RelayController::oneAfterAnother(qsizetype count,
                                               std::function<QFuture<void>(qsizetype)> step,
                                               qsizetype from)
{
    if (from >= count || isDisposed())
        return readyFuture();
    QFuture<void> current = server_sync::called<void>([&] { return step(from); });
    // The step is moved into the continuation only here, after its call above has returned.
    return afterwards(current, [this, count, step = std::move(step), from] {
        return oneAfterAnother(count, step, from + 1);
    });
}

// --- Configuration --------------------------------------------------------------------------

QFuture<void> RelayController::loadServerConfig(bool allowRetry)
{
    // A call made while a load is under way returns a ready future at once; it does not wait for
    // that load. Every path that ends a load on a live controller therefore has to lower
    // serverConfigLoading, or no later load would start.
    if (isDisposed() || state().serverConfigLoading)
        return readyFuture();
    setState(state().copyWith([](RelayState& s) {
        s.serverConfigLoading = true;
        s.serverConfigNotice.reset();
    }));
    const QString machineId = ref().read(machineIdStoreProvider).machineId();
    // The upload and the heartbeat do nothing until the state holds this id.
    setState(state().copyWith([&machineId](RelayState& s) { s.machineId = machineId; }));

    QFuture<RelayServerConfig> fetched =
        server_sync::called<RelayServerConfig>([&] { return relayApi().fetchConfig(machineId); });
    // The continuation takes the future, not its value, so that it runs after a failed fetch too;
    // result() then rethrows the failure into the catch below. The continuation itself answers a
    // future, which unwrap() flattens.
    return fetched
        .then(guardedBy(m_alive,
                        [this, machineId, allowRetry](QFuture<RelayServerConfig> done) {
                            if (isDisposed())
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

// A managed workstation takes the server's receivers, and their object mappings are loaded on the
// way. Otherwise the local receivers stay and only their mappings are fetched. Both roads end in
// the same continuation, which records the outcome.
QFuture<void> RelayController::takeServerConfig(const RelayServerConfig& config,
                                                const QString& machineId, bool allowRetry)
{
    QFuture<void> taken = server_sync::called<void>([&] {
        return config.managed ? applyServerReceivers(config.receivers)
                              : loadObjectMappings(state().receivers);
    });
    return taken
        .then(guardedBy(m_alive,
                        [this, config, machineId, allowRetry](QFuture<void> applied) {
                            if (isDisposed())
                                return readyFuture();
                            try {
                                // The future has already finished, so this does not block; it is
                                // here to rethrow a stored failure.
                                applied.waitForFinished();
                            } catch (...) {
                                return configLoadFailed(std::current_exception(), machineId,
                                                        allowRetry);
                            }
                            // The loading flag goes down only now, when the receivers or mappings
                            // have been taken, so a second load cannot overlap with that work.
                            // managedByServer is what lets the upload and the heartbeat run.
                            setState(state().copyWith([&config](RelayState& s) {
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
                            // Receivers with an unsaved local edit kept it through the load, and
                            // this is where those edits are sent. The loading flag is already
                            // down, so a new load may begin while they go out.
                            return pushPendingReceivers();
                        }))
        .unwrap();
}

// Turns a failed load into a notice in the state. The one failure it tries to mend is an
// unregistered workstation: it registers and loads again with allowRetry false, so a second
// notRegistered answer ends as a notice and not in a loop.
QFuture<void> RelayController::configLoadFailed(std::exception_ptr error, const QString& machineId,
                                                bool allowRetry)
{
    const QString warning = QStringLiteral("Конфигурация интеграции недоступна: ");
    // In every failure the local receivers stay as they are, and so does forwarding.
    try {
        // Rethrowing is how the stored exception is sorted by its type.
        std::rethrow_exception(error);
    } catch (const RelayConfigException& failure) {
        if (isDisposed())
            return readyFuture();
        if (failure.kind() == RelayConfigFailure::notRegistered && allowRetry) {
            // The flag must drop before the second load, which would otherwise return at its own
            // guard without fetching anything.
            setState(state().copyWith([](RelayState& s) { s.serverConfigLoading = false; }));
            return registerWorkstation(machineId)
                .then(guardedBy(m_alive,
                                [this](QFuture<bool> registered) {
                                    // When registration was refused, registerWorkstation has
                                    // already put its notice in the state, so nothing is added
                                    // here.
                                    if (isDisposed() || !registered.result())
                                        return readyFuture();
                                    return loadServerConfig(false);
                                }))
                .unwrap();
        }
        appLogger().warning(warning + failure.message());
        const QString notice = relayErrorText(failure, RelaySyncTexts::loadFailed());
        // With managedByServer off, the delivery upload and the heartbeat pause until a later load
        // finds the workstation managed again.
        setState(state().copyWith([&notice](RelayState& s) {
            s.serverConfigLoading = false;
            s.managedByServer = false;
            s.serverConfigNotice = notice;
        }));
    } catch (...) {
        // Logging needs nothing from the scope, so it comes before the disposal check; replacing
        // the state does need that check.
        appLogger().warning(warning + loggedErrorText(std::current_exception()));
        if (!isDisposed()) {
            setState(state().copyWith([](RelayState& s) {
                s.serverConfigLoading = false;
                s.managedByServer = false;
                s.serverConfigNotice = RelaySyncTexts::loadFailed();
            }));
        }
    }
    // The future succeeds although the load failed: the caller learns of the failure from the
    // notice in the state, not from the future.
    return readyFuture();
}

// Answers false for a failed registration instead of failing the future, after logging it and
// setting the notice. configLoadFailed can then simply stop on false.
QFuture<bool> RelayController::registerWorkstation(const QString& machineId)
{
    QFuture<RelayMachine> registered = server_sync::called<RelayMachine>([&] {
        return relayApi().registerMachine(server_sync::appVersion(), machineHostname(), machineId);
    });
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
        // The loading flag is left alone here because configLoadFailed lowered it before it asked
        // for the registration.
        if (!isDisposed()) {
            setState(state().copyWith([&notice](RelayState& s) {
                s.managedByServer = false;
                s.serverConfigNotice = notice;
            }));
        }
        return false;
    }));
}

// The machine of the first successful answer is kept, and later saves use it without another
// request. Saves that begin before that answer each send their own registration.
QFuture<RelayMachine> RelayController::ensureMachineRegistered()
{
    if (m_machine)
        return readyFuture(*m_machine);
    return server_sync::called<RelayMachine>([this] {
               const QString machineId = ref().read(machineIdStoreProvider).machineId();
               return relayApi().registerMachine(server_sync::appVersion(), machineHostname(),
                                                 machineId);
           })
        .then(guardedBy(m_alive, [this](RelayMachine machine) {
            // This continuation takes the value, so a failed registration skips it: m_machine
            // stays empty, the next save tries again, and the failure passes on to the caller's
            // handler.
            m_machine = machine;
            return machine;
        }));
}

// --- The server's receivers -----------------------------------------------------------------

QFuture<void> RelayController::applyServerReceivers(const QList<ServerReceiver>& receivers)
{
    // Works in four stages: merge the server's list with the local one, stop the receivers that
    // are gone, replace the state and the stores, then load the mappings and restart what changed.
    // The stages are separated by waits, so the comparison with the old receivers rests on copies
    // taken before the first wait.
    if (isDisposed())
        return readyFuture();
    QHash<QString, ReceiverConfig> currentById;
    // The local JSON form of each current receiver: what tells a changed one from the rest.
    QMap<QString, QString> before;
    for (const ReceiverConfig& receiver : state().receivers) {
        currentById.insert(receiver.id, receiver);
        before.insert(receiver.id, server_sync::localFormText(receiver));
    }
    // Copied like the receivers, so that the merge of the settings here and the choice of code
    // tables after the wait treat the same receivers as pending.
    const QSet<QString> pending = state().pendingServerSave;

    QList<ReceiverConfig> next;
    QSet<QString> nextIds;
    // Example: the server sends A, B and C, while this machine has B with an unsaved edit, C and
    // D. The result is A as sent, B as it stands locally, and C as sent but with its local
    // keepalive and surgard settings. D is not in the answer and is removed below.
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
    for (const ReceiverConfig& receiver : state().receivers) {
        if (!nextIds.contains(receiver.id))
            removed.append(receiver.id);
    }

    // The state still lists these receivers while their channels stop. The list of ids is captured
    // by value because the later steps run after this function has returned.
    QFuture<void> stopped = oneAfterAnother(
        removed.size(), [this, removed](qsizetype i) { return stopReceiver(removed.at(i)); });
    return afterwards(stopped, [this, receivers, next, nextIds, pending, before] {
        // These maps are read after the channels have stopped, not before, so that changes made
        // during the wait are carried into the new state.
        QMap<QString, ReceiverCodeTable> tables = state().codeTables;
        // A receiver new to this run brings what this machine keeps for it: without its
        // registered objects every event would be refused as not registered until a restart.
        QMap<QString, RegisteredObjects> registered = state().registeredObjects;
        QMap<QString, QList<ObjectMappingEntry>> localMappings = state().localObjectMappings;
        for (const ReceiverConfig& receiver : next) {
            // A receiver that was already here has its objects and local mappings in the state,
            // and those may be newer than a stored copy whose write failed.
            if (before.contains(receiver.id))
                continue;
            registered.insert(receiver.id, registeredObjectsStoreFor(receiver.id).load());
            localMappings.insert(receiver.id, objectMappingStoreFor(receiver.id, true).load());
        }
        for (const ServerReceiver& server : receivers) {
            const QString& id = server.receiver.id;
            // For a receiver that came from the server both ids are the same. Recording it lets a
            // later save name the server's copy, and it puts the receiver under the address check
            // in refusesServerAddress.
            rememberServerId(id, id);
            // The local code table stays with the unsaved edit, just as the settings did in the
            // merge.
            if (pending.contains(id))
                continue;
            // The server keeps no fallback rule, so the receiver's own is dropped with its table.
            ReceiverCodeTable table = server.codeTable;
            table.fallback.reset();
            tables.insert(id, table);
            codeTableStoreFor(id).save(table);
        }
        std::optional<QString> selected = state().selectedReceiverId;
        // A selection that is still in the list stays. With receivers A and B and a selection of
        // C, which is gone, A is selected; with an empty list nothing is.
        if (!selected || !nextIds.contains(*selected)) {
            if (next.isEmpty())
                selected.reset();
            else
                selected = next.first().id;
        }
        // All the parts are replaced in one step, so that no watcher sees a new receiver without
        // its code table or its registered objects.
        setState(state().copyWith([&](RelayState& s) {
            s.receivers = next;
            s.codeTables = tables;
            s.registeredObjects = registered;
            s.localObjectMappings = localMappings;
            s.selectedReceiverId = selected;
        }));
        saveReceiverList(next);
        // The mappings are fetched before the channels are touched, so a receiver that is new has
        // had its object numbers asked for by the time it starts.
        return afterwards(loadObjectMappings(next), [this, next, before] {
            return oneAfterAnother(next.size(), [this, next, before](qsizetype i) {
                const ReceiverConfig receiver = next.at(i);
                const auto was = before.constFind(receiver.id);
                // A receiver counts as changed when it is new or when its JSON text differs, for
                // example in the port alone. One that kept its pending local edit compares equal
                // to itself and is not stopped.
                const bool changed =
                    was == before.constEnd() || *was != server_sync::localFormText(receiver);
                QFuture<void> ready = changed ? stopReceiver(receiver.id) : readyFuture();
                return afterwards(ready, [this, receiver, changed] {
                    // An unchanged receiver skips the stop but still comes through here, so one
                    // that is enabled and has a valid address is handed to startReceiver either
                    // way. A changed one that may not run is set to idle, so that it does not go
                    // on showing the status of its former channel.
                    if (receiver.enabled && receiver.hasValidAddress())
                        startReceiver(receiver);
                    else if (changed)
                        setChannelStatus(receiver.id, ChannelStatus::idle());
                    return readyFuture();
                });
            });
        });
    });
}

// Asks for the mappings one receiver at a time and stores each answer as it comes, but publishes
// them together at the end. A failed request is logged and does not stop the receivers after it.
QFuture<void> RelayController::loadObjectMappings(const QList<ReceiverConfig>& receivers)
{
    if (isDisposed())
        return readyFuture();
    // Shared between the steps and the final continuation, since each of them outlives this call.
    auto fetched = std::make_shared<QMap<QString, QList<ObjectMappingEntry>>>();
    QFuture<void> all = oneAfterAnother(receivers.size(), [this, receivers, fetched](qsizetype i) {
        const ReceiverConfig receiver = receivers.at(i);
        return server_sync::called<QList<ObjectMappingEntry>>(
                   [&] { return relayApi().fetchObjectMapping(receiver.id); })
            .then(guardedBy(
                m_alive, [this, receiver, fetched](QFuture<QList<ObjectMappingEntry>> done) {
                    try {
                        const QList<ObjectMappingEntry> entries = done.result();
                        if (isDisposed())
                            return;
                        fetched->insert(receiver.id, entries);
                        objectMappingStoreFor(receiver.id, false).save(entries);
                    } catch (...) {
                        // The receiver keeps the entries it had.
                        appLogger().warning(QStringLiteral("Номера объектов ") +
                                            server_sync::quoted(receiver.displayName()) +
                                            QStringLiteral(" недоступны: ") +
                                            loggedErrorText(std::current_exception()));
                    }
                }));
    });
    return afterwards(all, [this, fetched] {
        // Only receivers whose request was answered are in the map; the others keep the entries
        // they had. An empty answer is still an answer and replaces the old entries with none.
        setState(state().copyWith([&fetched](RelayState& s) {
            for (auto it = fetched->constBegin(); it != fetched->constEnd(); ++it)
                s.serverObjectMappings.insert(it.key(), it.value());
        }));
        return readyFuture();
    });
}

// Answers true when the receiver must not be started, and by then it has reported the reason and
// set the channel status. False means that there is no objection from this check.
bool RelayController::refusesServerAddress(const ReceiverConfig& receiver)
{
    // Only settings that the server holds, and so may have chosen: what an operator typed on
    // this machine for a receiver kept here is the operator's call.
    if (!m_serverIds.contains(receiver.id))
        return false;
    // The machine's serial ports are listed only for a serial receiver; for any other transport
    // the check gets an empty list.
    const QStringList ports = receiver.transport == RelayTransportKind::serial
                                  ? ref().read(serialPortListingProvider).ports()
                                  : QStringList();
    const std::optional<ServerAddressRefusal> refusal = serverAddressRefusal(receiver, ports);
    if (!refusal)
        return false;
    const QString text = refusal->message();
    failStart(text, QStringLiteral("Связка ") + server_sync::quoted(receiver.displayName()) +
                        QStringLiteral(" не запущена: ") + refusal->message(AppLocale::ru));
    // The channel is shown as idle but with the reason in lastError, so that the refusal can be
    // told from a receiver that was merely stopped.
    ChannelStatus status = ChannelStatus::idle();
    status.lastError = text;
    setChannelStatus(receiver.id, status);
    return true;
}

// --- Saving and deleting on the server ------------------------------------------------------

QFuture<void> RelayController::saveReceiverOnServer(const ReceiverConfig& receiver)
{
    // Marks the receiver as pending, makes sure the workstation is registered, sends the receiver
    // and then settles the mark. A failure ends in the log and in serverSaveNotice; it does not
    // fail the future.
    if (isDisposed())
        return readyFuture();
    // Copies, because the parameter is a reference and may be gone when the answer comes.
    const QString id = receiver.id;
    const QString name = receiver.displayName();
    // Taken afresh each time: saves are not serialised, and none may lose another's id.
    setState(state().copyWith([&id](RelayState& s) { s.pendingServerSave.insert(id); }));
    return ensureMachineRegistered()
        .then(guardedBy(m_alive,
                        [this, receiver](RelayMachine machine) {
                            // Looked up after the registration, not before it, so that an id
                            // recorded by another save in the meantime is used. A receiver without
                            // one is sent with none.
                            const auto serverId = m_serverIds.constFind(receiver.id);
                            return relayApi().saveReceiver(state().codeTableFor(receiver.id),
                                                           machine.companyId.value_or(QString()),
                                                           machine.id.value_or(QString()), receiver,
                                                           serverId == m_serverIds.constEnd()
                                                               ? std::nullopt
                                                               : std::optional<QString>(*serverId));
                        }))
        .unwrap()
        .then(guardedBy(m_alive, [this, id, name](QFuture<QString> done) {
            // Failures of the registration and of the save both arrive here, since the
            // continuation before this one takes a value and is skipped when the registration
            // fails.
            std::optional<QString> notice;
            QString error;
            try {
                const QString serverId = done.result();
                if (isDisposed())
                    return;
                // The id is recorded before the pending mark goes, so the next save of this
                // receiver is sent with it.
                rememberServerId(id, serverId);
                setState(state().copyWith([&id](RelayState& s) {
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
            if (isDisposed())
                return;
            // It stays pending until a later push saves it.
            setState(state().copyWith([&id, &notice](RelayState& s) {
                // The mark was set at the start, but another save of the same receiver may have
                // succeeded and removed it meanwhile, so it is set again.
                s.pendingServerSave.insert(id);
                s.serverSaveNotice = notice;
            }));
        }));
}

// Sends the pending receivers in list order, one after another. One that fails stays pending and
// does not hold up the next, because saveReceiverOnServer handles its own failure.
QFuture<void> RelayController::pushPendingReceivers()
{
    if (isDisposed() || state().pendingServerSave.isEmpty())
        return readyFuture();
    // Only the ids are copied: the list may change between the steps, so each receiver is looked
    // up at its turn, and one deleted by then is skipped.
    QStringList ids;
    for (const ReceiverConfig& receiver : state().receivers)
        ids.append(receiver.id);
    return oneAfterAnother(ids.size(), [this, ids](qsizetype i) {
        // Whether it is still pending, and as it stands, at its turn.
        if (!state().pendingServerSave.contains(ids.at(i)))
            return readyFuture();
        const std::optional<ReceiverConfig> receiver = receiverById(ids.at(i));
        return receiver ? saveReceiverOnServer(*receiver) : readyFuture();
    });
}

void RelayController::rememberServerId(const QString& receiverId, const QString& serverId)
{
    // applyServerReceivers calls this for every receiver on every load; returning on a known pair
    // spares a write of the store each time.
    const auto known = m_serverIds.constFind(receiverId);
    if (known != m_serverIds.constEnd() && *known == serverId)
        return;
    m_serverIds.insert(receiverId, serverId);
    // The store is reached through the scope, so after disposal only the map in memory changes.
    if (!isDisposed())
        ref().read(serverIdStoreProvider).save(m_serverIds);
}

QFuture<void> RelayController::deleteReceiverOnServer(const QString& receiverId)
{
    const auto known = m_serverIds.find(receiverId);
    // Never saved on the server: there is nothing to delete there.
    if (known == m_serverIds.end())
        return readyFuture();
    // A copy, because the erase below invalidates the iterator.
    const QString serverId = *known;
    // The id goes before the request is sent, so a save that starts meanwhile does not name a
    // server record that is being deleted.
    m_serverIds.erase(known);
    if (isDisposed())
        return readyFuture();
    ref().read(serverIdStoreProvider).save(m_serverIds);
    return server_sync::called<void>([&] { return relayApi().deleteReceiver(serverId); })
        .then(guardedBy(m_alive, [this, receiverId](QFuture<void> done) {
            try {
                done.waitForFinished();
            } catch (...) {
                appLogger().warning(QStringLiteral("Приёмник ") + receiverId +
                                    QStringLiteral(" не удалён на сервере: ") +
                                    loggedErrorText(std::current_exception()));
                // Only the notice changes here; the local side of the deletion does not depend on
                // the server's answer.
                if (!isDisposed()) {
                    setState(state().copyWith([](RelayState& s) {
                        s.serverSaveNotice = RelaySyncTexts::deletionFailed();
                    }));
                }
            }
        }));
}

// --- Every minute ---------------------------------------------------------------------------

QFuture<void> RelayController::uploadDeliveryReports()
{
    // Reports are removed from their log only after the server's answer. Without m_uploading, a
    // tick that came during a slow upload would read the same reports and send them a second time.
    if (isDisposed() || m_uploading || !state().machineId || !state().managedByServer)
        return readyFuture();
    m_uploading = true;
    const QString machineId = *state().machineId;
    // Held by pointer: a receiver stopped meanwhile leaves the map, not its files.
    const QList<std::pair<QString, std::shared_ptr<DeliveryReportLog>>> logs = [this] {
        // Copied out because the map may change while the uploads wait for their answers.
        QList<std::pair<QString, std::shared_ptr<DeliveryReportLog>>> out;
        for (auto it = m_reportLogs.constBegin(); it != m_reportLogs.constEnd(); ++it)
            out.append({it.key(), it.value()});
        return out;
    }();
    const QString warning = QStringLiteral("Отчёт о доставке не отправлен: ");
    QFuture<void> all = oneAfterAnother(logs.size(), [this, logs, machineId, warning](qsizetype i) {
        // Named copies, not a structured binding: the lambdas below capture them.
        const QString receiverId = logs.at(i).first;
        const auto log = logs.at(i).second;
        QList<StoredDeliveryReport> stored;
        // A log that cannot be read costs this receiver its turn only; the ready future lets the
        // next one go ahead.
        try {
            stored = log->readPending();
        } catch (...) {
            appLogger().warning(warning + loggedErrorText(std::current_exception()));
            return readyFuture();
        }
        if (stored.isEmpty())
            return readyFuture();
        QList<DeliveryReport> items;
        for (const StoredDeliveryReport& report : stored)
            items.append(report.report);
        // Not guarded by the controller's life, unlike most continuations here: it uses only what
        // it captured. Reports the server has accepted are thus removed even if the controller has
        // gone by then, and are not sent again.
        return server_sync::called<void>(
                   [&] { return relayApi().uploadDeliveries(items, machineId, receiverId); })
            .then([log = log, stored, warning](QFuture<void> done) {
                try {
                    done.waitForFinished();
                } catch (...) {
                    // They stay for the next run.
                    appLogger().warning(warning + loggedErrorText(std::current_exception()));
                    return;
                }
                for (const StoredDeliveryReport& report : stored) {
                    // Caught for each report, so that one failed removal does not keep the rest.
                    // The report that stays is still in the log for the next upload.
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
    // Takes the future and not its value, so that it runs after a failure as well. A flag left up
    // would block every later upload.
    return all.then(guardedBy(m_alive, [this](QFuture<void>) { m_uploading = false; }));
}

// Sends the current status of every receiver in one message. It is skipped until the machine id is
// known, while the server does not manage this workstation, and when there are no receivers.
QFuture<void> RelayController::sendHeartbeat()
{
    if (isDisposed() || !state().machineId || !state().managedByServer ||
        state().receivers.isEmpty())
        return readyFuture();
    QList<QByteArray> entries;
    for (const ReceiverConfig& receiver : state().receivers)
        entries.append(heartbeatReceiverJson(receiver.id, state().statusFor(receiver.id)));
    const QString machineId = *state().machineId;
    return server_sync::called<void>([&] {
               return relayApi().sendHeartbeat(machineId, entries, server_sync::appVersion());
           })
        .then([](QFuture<void> done) {
            // A lost heartbeat is logged and not repeated, since the next one carries the statuses
            // afresh. The lambda touches no member and so needs no guard.
            try {
                done.waitForFinished();
            } catch (...) {
                appLogger().warning(QStringLiteral("Heartbeat не отправлен: ") +
                                    loggedErrorText(std::current_exception()));
            }
        });
}

} // namespace zt
