/*
 * Keeps the receiver list and the forwarding state, and hands the work itself to parts made in
 * build(): channels, router, exchange log, code rules and server sync. Events enter through
 * routeEvent() and go to the router; statuses, log lines and deliveries come back through methods
 * that lead to a new published state. An added or edited receiver goes into the state first, then
 * to the disk, then to the server and its channel. Steps that follow a wait look the receiver up
 * again by id, since it may have changed meanwhile. Methods that use the parts need build() to
 * have run.
 */
#include "areas/relay/RelayController.h"

#include "app/async/Futures.h"
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "app/time/UniqueMicros.h"
#include "areas/relay/engine/CodeRules.h"
#include "areas/relay/engine/EngineSteps.h"
#include "areas/relay/engine/EventRouter.h"
#include "areas/relay/engine/ExchangeLog.h"
#include "areas/relay/engine/ReceiverChannels.h"
#include "areas/relay/engine/ServerSync.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/store/RelayStoreProviders.h"
#include "areas/relay/texts/RelayTexts.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPromise>

#include <exception>
#include <memory>
#include <utility>

namespace zt {

// Not a provider of the session: forwarding goes on through a sign-out, as the receivers'
// monitoring does not stop with the operator.
const NotifierProvider<RelayController> relayControllerProvider{"relayControllerProvider"};

namespace {

// Works on its own copy and keeps the order of the list. An id that is not in the list leaves it
// unchanged, so callers check for the receiver first.
QList<ReceiverConfig> withReceiverReplaced(QList<ReceiverConfig> receivers,
                                           const ReceiverConfig& receiver)
{
    for (ReceiverConfig& r : receivers) {
        if (r.id == receiver.id)
            r = receiver;
    }
    return receivers;
}

} // namespace

RelayController::RelayController() = default;

// The flag behind m_alive is shared with the parts and with waiting callbacks. It turns false
// before anything is torn down, so that a callback that comes late can tell that the controller
// must not be touched.
RelayController::~RelayController()
{
    *m_alive = false;
    // The channels go before everything else here: their sessions call back into this
    // controller and use its time source to the end.
    m_channels.reset();
}

// --- Build --------------------------------------------------------------------------------

RelayState RelayController::build()
{
    // The protocol registry fills itself on first use; this makes that use now.
    registeredProtocols();
    // The lambda reaches the channels and the log only when it runs, at disposal, so it may be
    // registered before the lines below have made them.
    ref().onDispose([this] { stopAllReceivers(); });

    // Held by pointer: a channel that is still stopping when the scope ends uses it until then.
    m_time = std::static_pointer_cast<TimeSource>(ref().readElement(timeSourceProvider).value());
    const auto preferences = std::static_pointer_cast<PreferenceStore>(
        ref().readElement(preferenceStoreProvider).value());

    m_steps = std::make_unique<EngineSteps>(*this, m_alive);
    m_exchangeLog = std::make_unique<ExchangeLog>(*this, access(), *m_time);
    // The order of these lines matters: the router and the sync are handed *m_channels, and the
    // log, the router and the sync *m_time. Moving one of them above what it is given would
    // dereference an empty pointer.
    m_channels = std::make_unique<ReceiverChannels>(*this, access(), m_time,
                                                    ref().read(appSupportFolderProvider), m_alive);
    m_router = std::make_unique<EventRouter>(*this, access(), *m_channels, *m_time, preferences);
    // Neither of its ticks comes at once: the first ones come one interval after the build.
    m_sync = std::make_unique<ServerSync>(*this, access(), *m_channels, *m_time, m_alive,
                                          ref().read(serverIdStoreProvider).load());
    m_rules = std::make_unique<CodeRules>(*this, access(), m_alive);
    ref().onDispose([this] { m_sync->stopTicking(); });
    // Counts not yet saved go to the preferences before the engine ends.
    ref().onDispose([this] { m_router->saveObservedCodes(); });
    // After the stops, whose last lines would otherwise publish into a disposed state.
    ref().onDispose([this] { m_exchangeLog->cancelPublish(); });

    // The state is put together in a local value and becomes the controller's when build()
    // returns. Code that needs state() therefore has to wait for a queued call, as the starts
    // below do.
    RelayState first;
    first.receivers = ref().read(receiverStoreProvider).loadReceivers();
    for (const ReceiverConfig& receiver : first.receivers)
        first.codeTables.insert(receiver.id, codeTableStoreFor(receiver.id).load());

    // Each start is an event of its own, after the build has returned, so that the receivers'
    // connection attempts overlap instead of waiting for one another.
    for (const ReceiverConfig& receiver : first.receivers) {
        // A receiver that is switched off or lacks a usable address stays in the list but gets no
        // start here.
        if (!receiver.enabled || !receiver.hasValidAddress())
            continue;
        // The id marks a start that is still owed. Either the queued call or an event that arrives
        // earlier takes it out of the set and does the start; the other then finds nothing to do.
        m_scheduledStarts.insert(receiver.id);
        QMetaObject::invokeMethod(
            this, [this, id = receiver.id] { runScheduledStart(id); }, Qt::QueuedConnection);
    }
    // Queued after the starts, and Qt delivers calls queued to one object in order, so the saved
    // receivers start from their local settings before the server is asked.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isDisposed())
                loadServerConfig();
        },
        Qt::QueuedConnection);

    // The last argument picks the store: false for the mappings that come from the server, true
    // for those entered here. The calls queued above run only once control is back in the event
    // loop, so they find all of this loaded.
    for (const ReceiverConfig& receiver : first.receivers)
        first.serverObjectMappings.insert(receiver.id,
                                          objectMappingStoreFor(receiver.id, false).load());
    for (const ReceiverConfig& receiver : first.receivers)
        first.localObjectMappings.insert(receiver.id,
                                         objectMappingStoreFor(receiver.id, true).load());
    for (const ReceiverConfig& receiver : first.receivers)
        first.registeredObjects.insert(receiver.id, registeredObjectsStoreFor(receiver.id).load());

    CidCatalogStore& catalogue = ref().read(cidCatalogStoreProvider);
    first.codeCatalogue = catalogue.loadCatalogue();
    first.observedCodes = catalogue.loadObserved();
    // The first receiver of the list starts out selected; with an empty list nothing is.
    if (!first.receivers.isEmpty())
        first.selectedReceiverId = first.receivers.first().id;
    return first;
}

void RelayController::publish(RelayState next)
{
    setState(std::move(next));
}

Ref& RelayController::scope() const
{
    return ref();
}

void RelayController::runScheduledStart(const QString& receiverId)
{
    // remove() tests and claims the start in one step: it returns false when the id has already
    // been taken, so a receiver is not started twice from one build.
    if (isDisposed() || !m_scheduledStarts.remove(receiverId))
        return;
    // As it stands now: it may have been edited or deleted since the build.
    if (const std::optional<ReceiverConfig> current = state().receiverById(receiverId))
        startReceiver(*current);
}

void RelayController::runScheduledStarts()
{
    // Goes over a copy, because runScheduledStart() takes ids out of the set, which would
    // invalidate iterators into it.
    for (const QString& id : QStringList(m_scheduledStarts.begin(), m_scheduledStarts.end()))
        runScheduledStart(id);
}

void RelayController::onConfigChanged(const std::optional<QString>& machineId)
{
    // Skips the reload only when both ids are known and differ: a change for "B" is ignored on
    // machine "A", while a change without an id, or one that comes before this machine knows its
    // own, still reloads.
    if (machineId && state().machineId && *machineId != *state().machineId)
        return;
    loadServerConfig();
}

// --- Routing --------------------------------------------------------------------------------

void RelayController::routeEvent(const QJsonObject& payload)
{
    if (isDisposed())
        return;
    // An event can arrive before the queued starts have had their turn. Doing them now gives the
    // router running channels to hand it to.
    runScheduledStarts();
    m_router->route(payload);
}

void RelayController::recordObservedCode(const QString& code)
{
    m_router->recordObservedCode(code);
}

// --- State ----------------------------------------------------------------------------------

void RelayController::setChannelStatus(const QString& receiverId, const ChannelStatus& status)
{
    setState(
        state().copyWith([&](RelayState& s) { s.channelStatuses.insert(receiverId, status); }));
}

void RelayController::logExchange(const QString& receiverName, const QString& text, bool error)
{
    m_exchangeLog->add(receiverName, text, error);
}

void RelayController::pushRelayFeedEntry(const RelayFeedEntry& entry)
{
    setState(state().copyWith([&entry](RelayState& s) { s.addToFeed(entry); }));
}

void RelayController::markDelivered(const QString& receiverId, const QString& eventId,
                                    const std::optional<QDateTime>& at)
{
    // Without a time from the caller, the delivery counts as made now.
    const QDateTime deliveredAt = at.value_or(m_time->now());
    // The marks go into a copy, which is published only if something matched. A delivery whose
    // entry is not in the feed thus causes no new state.
    QList<RelayFeedEntry> feed = state().feed;
    bool changed = false;
    for (RelayFeedEntry& entry : feed) {
        for (ReceiverRouting& routing : entry.routings) {
            // A routing without an event cannot match. The receiver is compared too, because the
            // same event may have gone to several receivers, each with its own delivery time.
            if (routing.receiverId == receiverId && routing.event && routing.event->id == eventId) {
                routing.deliveredAt = deliveredAt;
                changed = true;
            }
        }
    }
    if (changed)
        setState(state().copyWith([&feed](RelayState& s) { s.feed = std::move(feed); }));
}

void RelayController::selectReceiver(const std::optional<QString>& receiverId)
{
    // No id clears the selection. The id is not checked against the list, so callers pass one that
    // is in it.
    setState(state().copyWith([&](RelayState& s) { s.selectedReceiverId = receiverId; }));
}

QString RelayController::receiverNameById(const QString& receiverId) const
{
    const std::optional<ReceiverConfig> receiver = state().receiverById(receiverId);
    // Falls back to the id, so that a line about a receiver no longer in the list still says which
    // one it was.
    return receiver ? receiver->displayName() : receiverId;
}

// --- Channels -------------------------------------------------------------------------------

void RelayController::startReceiver(const ReceiverConfig& receiver)
{
    m_channels->start(receiver, m_sync->holdsSettingsOf(receiver.id));
}

QFuture<void> RelayController::stopReceiver(const QString& receiverId)
{
    return m_channels->stop(receiverId);
}

QFuture<void> RelayController::stopAllReceivers()
{
    // Drops what was waiting to be published before the stops. Lines that the stops log themselves
    // can call for another publish, which build() cancels by a later disposal step.
    m_exchangeLog->cancelPublish();
    return m_channels->stopAll();
}

bool RelayController::hasRunningChannel(const QString& receiverId) const
{
    return m_channels->isRunning(receiverId);
}

void RelayController::testChannelNow(const QString& receiverId)
{
    m_channels->testNow(receiverId);
}

int RelayController::queuedEventCount(const QString& receiverId) const
{
    return m_channels->queuedCount(receiverId);
}

QFuture<void> RelayController::sendTestEvent(const QString& receiverId, const QString& objectNumber,
                                             int code, bool restore, int partition, int zone)
{
    // Without a running channel nothing is sent or shown in the feed, yet the future ends as after
    // a success. A caller that must tell the two apart asks hasRunningChannel() first.
    if (!m_channels->isRunning(receiverId))
        return readyFuture();
    CmsEvent event;
    // markDelivered() finds entries by event id, so two probes must not share one. The number
    // comes from the time in microseconds, which gives ids like "probe-1700000000000000".
    event.id = QStringLiteral("probe-") + QString::number(uniqueMicrosSinceEpoch(*m_time));
    event.createdAt = m_time->now();
    event.objectNumber = objectNumber;
    event.code = code;
    event.restore = restore;
    event.partition = partition;
    event.zone = zone;
    event.sourceCode = manualProbeSource;
    event.description = RelayTexts::manualTestEvent();
    try {
        // A throw here means that the event was not taken over, so no commit is waited for and the
        // error goes straight into the returned future.
        m_channels->handOver(receiverId, event);
    } catch (...) {
        return failedFuture<void>(std::current_exception());
    }
    // Told, like a routed entry, once the turn's commit has made it durable.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // The callback may run after this method has returned, so it holds copies of the event and the
    // id, and shares the promise with this method.
    m_channels->whenCommitted(
        [this, alive = m_alive, promise, receiverId, event](const std::exception_ptr& failure) {
            if (failure) {
                // An event that was not committed gets no feed entry; the caller learns of the
                // failure from the future.
                promise->setException(failure);
            } else if (*alive && !isDisposed()) {
                // The alive flag is tested before isDisposed(), which is itself a call on this
                // object and must not be made once it is destroyed. The entry carries the event,
                // so that its id can be matched later.
                pushRelayFeedEntry(
                    RelayFeedEntry{m_time->now(),
                                   RelayTexts::manualTestEvent(),
                                   QString(manualProbeSource),
                                   {ReceiverRouting{receiverId, receiverNameById(receiverId), event,
                                                    std::nullopt, std::nullopt}}});
            }
            // Reached on each path, also after a failure or a disposal; otherwise whoever waits on
            // the future would wait forever.
            promise->finish();
        });
    return promise->future();
}

// --- The receiver list ----------------------------------------------------------------------

void RelayController::saveReceiverList(const QList<ReceiverConfig>& receivers)
{
    // A write that fails keeps the list for this run; the store logs it.
    ref().read(receiverStoreProvider).saveReceivers(receivers);
}

QFuture<void> RelayController::addReceiver(const ReceiverConfig& receiver)
{
    QList<ReceiverConfig> receivers = state().receivers;
    // The id must be new to the list: nothing here looks for an equal one, and a later edit would
    // overwrite both entries.
    receivers.append(receiver);
    setState(state().copyWith([&](RelayState& s) {
        s.receivers = receivers;
        s.selectedReceiverId = receiver.id;
        s.startError.reset();
    }));
    saveReceiverList(receivers);
    // The channel does not wait for the server: it starts from the local settings, and the
    // returned future follows the push alone.
    if (receiver.enabled && receiver.hasValidAddress())
        startReceiver(receiver);
    return saveReceiverOnServer(receiver);
}

QFuture<void> RelayController::setReceiverEnabled(const QString& receiverId, bool enabled)
{
    std::optional<ReceiverConfig> receiver = state().receiverById(receiverId);
    if (!receiver)
        return readyFuture();
    QFuture<void> saved = readyFuture();
    // With the flag unchanged there is nothing to write or push, but the channel step below still
    // runs. Enabling a receiver that is already enabled therefore asks for its start again.
    if (receiver->enabled != enabled) {
        receiver->enabled = enabled;
        const QList<ReceiverConfig> receivers = withReceiverReplaced(state().receivers, *receiver);
        setState(state().copyWith([&](RelayState& s) {
            s.receivers = receivers;
            s.startError.reset();
        }));
        saveReceiverList(receivers);
        saved = saveReceiverOnServer(*receiver);
    }
    return m_steps->afterwards(saved, [this, receiverId, enabled] {
        if (enabled) {
            // Read again after the push, during which the receiver may have been edited or
            // deleted; the copy taken above would bring back old settings.
            if (const std::optional<ReceiverConfig> current = state().receiverById(receiverId))
                startReceiver(*current);
            return readyFuture();
        }
        return m_steps->afterwards(stopReceiver(receiverId), [this, receiverId] {
            // Set once the stop has ended, so that a status reported while the channel closes does
            // not remain as the last one.
            setChannelStatus(receiverId, ChannelStatus::idle());
            return readyFuture();
        });
    });
}

QFuture<void> RelayController::saveEditedReceiver(const ReceiverConfig& receiver)
{
    // An unknown id would otherwise start a channel that no receiver of the list owns, which
    // nothing could stop and which would hold its address.
    if (!state().receiverById(receiver.id))
        return readyFuture();
    const QList<ReceiverConfig> receivers = withReceiverReplaced(state().receivers, receiver);
    setState(state().copyWith([&](RelayState& s) {
        s.receivers = receivers;
        s.startError.reset();
    }));
    saveReceiverList(receivers);
    const QString id = receiver.id;
    // The old channel goes on with the old settings until the push has ended. Only then is it
    // stopped, and the new one waits for that stop, so the two do not hold the same address at
    // once.
    return m_steps->afterwards(saveReceiverOnServer(receiver), [this, id] {
        return m_steps->afterwards(stopReceiver(id), [this, id] {
            // Two waits lie behind this point. A receiver deleted during them is not started
            // again, and one edited once more starts with its latest settings.
            const std::optional<ReceiverConfig> current = state().receiverById(id);
            if (!current)
                return readyFuture();
            if (current->enabled)
                startReceiver(*current);
            else
                setChannelStatus(id, ChannelStatus::idle());
            return readyFuture();
        });
    });
}

QFuture<void> RelayController::deleteReceiver(const QString& receiverId)
{
    return m_steps->afterwards(stopReceiver(receiverId), [this, receiverId] {
        // Copied after the stop, not before it, so that changes published while the channel was
        // closing are kept.
        RelayState next = state();
        next.receivers.removeIf([&](const ReceiverConfig& r) { return r.id == receiverId; });
        next.channelStatuses.remove(receiverId);
        next.codeTables.remove(receiverId);
        next.registeredObjects.remove(receiverId);
        next.localObjectMappings.remove(receiverId);
        // Only a deleted selection moves, to the first receiver that is left: deleting the
        // selected B from A, B, C selects A. With none left the selection is cleared.
        if (next.selectedReceiverId == receiverId) {
            if (next.receivers.isEmpty())
                next.selectedReceiverId.reset();
            else
                next.selectedReceiverId = next.receivers.first().id;
        }
        const QList<ReceiverConfig> remaining = next.receivers;
        setState(std::move(next));
        saveReceiverList(remaining);
        // The receiver's own stores and folders are erased last, when its channel has stopped and
        // the server step is over, so neither of them finds its data gone.
        return m_steps->afterwards(deleteReceiverOnServer(receiverId), [this, receiverId] {
            codeTableStoreFor(receiverId).remove();
            objectMappingStoreFor(receiverId, false).clear();
            objectMappingStoreFor(receiverId, true).clear();
            registeredObjectsStoreFor(receiverId).clear();
            m_channels->removeFolders(receiverId);
            return readyFuture();
        });
    });
}

// --- One object at the receivers -----------------------------------------------------------

void RelayController::setObjectNumberAtReceiver(const QStringList& keys, const QString& number,
                                                std::optional<int> partition,
                                                const QString& receiverId)
{
    const QString trimmedNumber = number.trimmed();
    // Keys are compared trimmed and in lower case but stored trimmed only, so " Hub7 " replaces an
    // entry for "hub7" and is written as "Hub7".
    QSet<QString> normalKeys;
    for (const QString& key : keys) {
        const QString normal = key.trimmed().toLower();
        if (!normal.isEmpty())
            normalKeys.insert(normal);
    }
    QList<ObjectMappingEntry> entries;
    for (const ObjectMappingEntry& entry : state().localObjectMappingsFor(receiverId)) {
        // An entry goes only if both key and partition match, and no partition matches only no
        // partition. Setting a number for Hub7 in partition 2 leaves its entry for the whole
        // object alone.
        if (!(normalKeys.contains(entry.hubId.trimmed().toLower()) &&
              entry.partitionNum == partition))
            entries.append(entry);
    }
    // A blank number ends here with the old entries already taken out, which is how a mapping is
    // removed.
    if (!trimmedNumber.isEmpty()) {
        for (const QString& key : keys) {
            const QString trimmed = key.trimmed();
            if (!trimmed.isEmpty())
                entries.append(ObjectMappingEntry{trimmed, trimmedNumber, partition});
        }
    }
    setState(state().copyWith(
        [&](RelayState& s) { s.localObjectMappings.insert(receiverId, entries); }));
    // A write that does not reach the disk keeps the entries for this run; the store logs it.
    objectMappingStoreFor(receiverId, true).save(entries);
}

void RelayController::setObjectRegistered(const RegisteredObject& object, const QString& receiverId,
                                          bool registered)
{
    const RegisteredObjects current = state().registeredObjectsFor(receiverId);
    // Removal goes by the keys alone; the other fields of the object play no part in it.
    const RegisteredObjects next =
        registered ? current.withObject(object) : current.withoutKeys(object.keys);
    setState(
        state().copyWith([&](RelayState& s) { s.registeredObjects.insert(receiverId, next); }));
    // As above: the registration holds for this run when the write fails.
    registeredObjectsStoreFor(receiverId).save(next);
}

// --- Stores ---------------------------------------------------------------------------------

ReceiverCodeTableStore RelayController::codeTableStoreFor(const QString& receiverId) const
{
    // Made anew for each call and bound to one receiver, so nothing read earlier is kept in it
    // between calls.
    return ReceiverCodeTableStore(ref().read(preferenceStoreProvider), receiverId);
}

ObjectMappingStore RelayController::objectMappingStoreFor(const QString& receiverId,
                                                          bool local) const
{
    return ObjectMappingStore(ref().read(preferenceStoreProvider), receiverId, local);
}

RegisteredObjectsStore RelayController::registeredObjectsStoreFor(const QString& receiverId) const
{
    return RegisteredObjectsStore(ref().read(preferenceStoreProvider), receiverId);
}

// --- Code rules and the catalogue -----------------------------------------------------------

QFuture<void> RelayController::saveCodeTable(const QString& receiverId,
                                             const ReceiverCodeTable& table)
{
    // Replaces the receiver's whole table, so a caller that changes one rule starts from the table
    // in the state, not from an empty one.
    return m_rules->saveTable(receiverId, table);
}

QFuture<void> RelayController::setCodeRule(const QString& receiverId, const QString& eventCode,
                                           const CidCodeRule& rule)
{
    return m_rules->setRule(receiverId, eventCode, rule);
}

QFuture<void> RelayController::resetCodeRule(const QString& receiverId, const QString& eventCode)
{
    return m_rules->resetRule(receiverId, eventCode);
}

QFuture<void> RelayController::setFallbackRule(const QString& receiverId,
                                               const std::optional<CidCodeRule>& rule)
{
    return m_rules->setFallback(receiverId, rule);
}

std::optional<CidSuggestion> RelayController::ruleSuggestionFor(const QString& receiverId,
                                                                const QString& eventCode) const
{
    return m_rules->suggestionFor(receiverId, eventCode);
}

QStringList RelayController::codesWithoutRule(const QString& receiverId) const
{
    return m_rules->codesWithoutRule(receiverId);
}

QFuture<void> RelayController::acceptSuggestion(const QString& receiverId, const QString& eventCode)
{
    return m_rules->acceptSuggestion(receiverId, eventCode);
}

QFuture<void> RelayController::acceptAllSuggestions(const QString& receiverId)
{
    return m_rules->acceptAllSuggestions(receiverId);
}

QFuture<void> RelayController::refreshCodeCatalogue()
{
    return m_rules->refreshCatalogue();
}

// --- Server synchronisation -----------------------------------------------------------------

QFuture<void> RelayController::loadServerConfig(bool allowRetry)
{
    // build() queues the first load, and onConfigChanged() asks for another when the settings
    // change on the server.
    return m_sync->loadConfig(allowRetry);
}

QFuture<void> RelayController::pushPendingReceivers()
{
    return m_sync->pushPendingReceivers();
}

QFuture<void> RelayController::saveReceiverOnServer(const ReceiverConfig& receiver)
{
    // The callers in this class have already put the receiver into the state and saved the list,
    // so the local change stands however the push ends.
    return m_sync->saveReceiver(receiver);
}

QFuture<void> RelayController::deleteReceiverOnServer(const QString& receiverId)
{
    // When deleteReceiver() gets here the receiver has left the list, so it can no longer be
    // looked up in the state; the id is all there is to go by.
    return m_sync->deleteReceiver(receiverId);
}

void RelayController::rememberServerId(const QString& receiverId, const QString& serverId)
{
    m_sync->rememberServerId(receiverId, serverId);
}

QFuture<void> RelayController::loadObjectMappings(const QList<ReceiverConfig>& receivers)
{
    return m_sync->loadObjectMappings(receivers);
}

QFuture<void> RelayController::applyServerReceivers(const QList<ServerReceiver>& receivers)
{
    return m_sync->applyServerReceivers(receivers);
}

QFuture<void> RelayController::uploadDeliveryReports()
{
    return m_sync->uploadDeliveryReports();
}

QFuture<void> RelayController::sendHeartbeat()
{
    return m_sync->sendHeartbeat();
}

} // namespace zt
