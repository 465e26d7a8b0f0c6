#include "areas/relay/RelayController.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/PendingTimer.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSourceProvider.h"
#include "app/time/UniqueMicros.h"
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/spool/DeliveryReport.h"
#include "areas/relay/spool/DeliveryReportLog.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/store/RelayStoreProviders.h"
#include "areas/relay/transport/SerialTransport.h"
#include "areas/relay/transport/TcpTransport.h"
#include "areas/relay/validation/ChannelConflict.h"
#include "areas/relay/validation/ReceiverRules.h"
#include "l10n/texts/ChannelSessionTexts.h"
#include "l10n/texts/RelayTexts.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <exception>
#include <utility>

namespace zt {

// Not a provider of the session: forwarding goes on through a sign-out, as the receivers'
// monitoring does not stop with the operator.
const NotifierProvider<RelayController> relayControllerProvider{"relayControllerProvider"};

namespace {

constexpr QLatin1StringView kPeriodicTestSource{"PERIODIC_TEST"};

QString inGuillemets(const QString& name)
{
    return QStringLiteral("«") + name + QStringLiteral("»");
}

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

RelayController::~RelayController()
{
    *m_alive = false;
    // Sessions go before everything else here: they call back into this controller and use its
    // time source to the end.
    for (Channel& channel : m_channels) {
        QObject::disconnect(channel.statusSubscription);
        delete channel.session;
    }
    m_channels.clear();
    for (ChannelSession* session : std::exchange(m_stopping, {}))
        delete session;
}

// --- Build --------------------------------------------------------------------------------

RelayState RelayController::build()
{
    // The protocol registry fills itself on first use; this makes that use now.
    registeredProtocols();
    ref().onDispose([this] { stopAllReceivers(); });

    // Held by pointer: a channel that is still stopping when the scope ends uses it until then.
    m_time = std::static_pointer_cast<TimeSource>(ref().readElement(timeSourceProvider).value());
    m_supportFolder = ref().read(appSupportFolderProvider);
    m_preferences = std::static_pointer_cast<PreferenceStore>(
        ref().readElement(preferenceStoreProvider).value());

    // Neither ticks at once: the first ticks come one interval after the build.
    m_heartbeatTimer.reset();
    m_heartbeatTimer = m_time->startRepeating(serverTickMs, [this] { sendHeartbeat(); });
    ref().onDispose([this] { m_heartbeatTimer.reset(); });
    m_uploadTimer.reset();
    m_uploadTimer = m_time->startRepeating(serverTickMs, [this] { uploadDeliveryReports(); });
    ref().onDispose([this] { m_uploadTimer.reset(); });
    // Counts not yet saved go to the preferences before the engine ends.
    ref().onDispose([this] { saveObservedCodes(); });
    // After the stops, whose last lines would otherwise publish into a disposed state.
    ref().onDispose([this] {
        m_exchangeLogPublish.reset();
        m_exchangeLogPublishPending = false;
    });

    RelayState first;
    first.receivers = ref().read(receiverStoreProvider).loadReceivers();
    const QMap<QString, QString> serverIds = ref().read(serverIdStoreProvider).load();
    for (auto it = serverIds.constBegin(); it != serverIds.constEnd(); ++it)
        m_serverIds.insert(it.key(), it.value());
    for (const ReceiverConfig& receiver : first.receivers)
        first.codeTables.insert(receiver.id, codeTableStoreFor(receiver.id).load());

    // Each start is an event of its own, after the build has returned, so that the receivers'
    // connection attempts overlap instead of waiting for one another.
    for (const ReceiverConfig& receiver : first.receivers) {
        if (!receiver.enabled || !receiver.hasValidAddress())
            continue;
        m_scheduledStarts.insert(receiver.id);
        QMetaObject::invokeMethod(
            this, [this, id = receiver.id] { runScheduledStart(id); }, Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isDisposed())
                loadServerConfig();
        },
        Qt::QueuedConnection);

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
    if (!first.receivers.isEmpty())
        first.selectedReceiverId = first.receivers.first().id;
    return first;
}

void RelayController::runScheduledStart(const QString& receiverId)
{
    if (isDisposed() || !m_scheduledStarts.remove(receiverId))
        return;
    // As it stands now: it may have been edited or deleted since the build.
    if (const std::optional<ReceiverConfig> current = receiverById(receiverId))
        startReceiver(*current);
}

void RelayController::runScheduledStarts()
{
    for (const QString& id : QStringList(m_scheduledStarts.begin(), m_scheduledStarts.end()))
        runScheduledStart(id);
}

// --- Server synchronisation -----------------------------------------------------------------

void RelayController::onConfigChanged(const std::optional<QString>& machineId)
{
    if (machineId && state().machineId && *machineId != *state().machineId)
        return;
    loadServerConfig();
}

// --- State ----------------------------------------------------------------------------------

void RelayController::setChannelStatus(const QString& receiverId, const ChannelStatus& status)
{
    setState(
        state().copyWith([&](RelayState& s) { s.channelStatuses.insert(receiverId, status); }));
}

void RelayController::logExchange(const QString& receiverName, const QString& text, bool error)
{
    const QDateTime now = m_time->now();
    if (!m_exchangeLog.isEmpty() && m_exchangeLog.first().text == text &&
        m_exchangeLog.first().receiver == receiverName && m_exchangeLog.first().error == error) {
        ExchangeLogEntry& newest = m_exchangeLog.first();
        ++newest.repeatCount;
        newest.time = now;
    } else {
        m_exchangeLog.prepend(ExchangeLogEntry{now, receiverName, text, error, 1});
        if (m_exchangeLog.size() > RelayState::maxExchangeLogEntries)
            m_exchangeLog.resize(RelayState::maxExchangeLogEntries);
    }
    if (m_exchangeLogPublishPending || isDisposed())
        return;
    m_exchangeLogPublishPending = true;
    // The fired timer is replaced by the next line's, never destroyed inside its own callback.
    m_exchangeLogPublish =
        m_time->startOneShot(exchangeLogPublishMs, [this] { publishExchangeLog(); });
}

void RelayController::publishExchangeLog()
{
    m_exchangeLogPublishPending = false;
    setState(state().copyWith([this](RelayState& s) { s.exchangeLog = m_exchangeLog; }));
}

void RelayController::pushRelayFeedEntry(const RelayFeedEntry& entry)
{
    setState(state().copyWith([&entry](RelayState& s) {
        s.feed.prepend(entry);
        if (s.feed.size() > RelayState::maxFeedEntries)
            s.feed.resize(RelayState::maxFeedEntries);
    }));
}

void RelayController::markDelivered(const QString& receiverId, const QString& eventId,
                                    const std::optional<QDateTime>& at)
{
    const QDateTime deliveredAt = at.value_or(m_time->now());
    QList<RelayFeedEntry> feed = state().feed;
    bool changed = false;
    for (RelayFeedEntry& entry : feed) {
        for (ReceiverRouting& routing : entry.routings) {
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
    setState(state().copyWith([&](RelayState& s) { s.selectedReceiverId = receiverId; }));
}

// --- Channels -------------------------------------------------------------------------------

const RelayController::Channel* RelayController::channelFor(const QString& receiverId) const
{
    const auto it = std::find_if(m_channels.begin(), m_channels.end(),
                                 [&](const Channel& c) { return c.receiverId == receiverId; });
    return it != m_channels.end() ? &*it : nullptr;
}

bool RelayController::hasRunningChannel(const QString& receiverId) const
{
    return channelFor(receiverId) != nullptr;
}

std::optional<ReceiverConfig> RelayController::receiverById(const QString& receiverId) const
{
    for (const ReceiverConfig& receiver : state().receivers) {
        if (receiver.id == receiverId)
            return receiver;
    }
    return std::nullopt;
}

QString RelayController::receiverNameById(const QString& receiverId) const
{
    const std::optional<ReceiverConfig> receiver = receiverById(receiverId);
    return receiver ? receiver->displayName() : receiverId;
}

void RelayController::failStart(const QString& startError, const QString& logLine)
{
    appLogger().warning(logLine);
    setState(state().copyWith([&](RelayState& s) {
        s.startError = startError;
        s.receiverStarting = false;
    }));
}

void RelayController::startReceiver(const ReceiverConfig& receiver)
{
    if (isDisposed() || channelFor(receiver.id) || m_startingIds.contains(receiver.id))
        return;
    m_startingIds.insert(receiver.id);
    const auto started = qScopeGuard([this, id = receiver.id] { m_startingIds.remove(id); });

    const QString name = receiver.displayName();
    const QString notStarted =
        QStringLiteral("Связка ") + inGuillemets(name) + QStringLiteral(" не запущена: ");
    if (!receiver.hasValidAddress()) {
        failStart(ChannelSessionTexts::checkDestinationAddress(),
                  notStarted + ChannelSessionTexts::checkDestinationAddress.in(AppLocale::ru));
        return;
    }
    if (refusesServerAddress(receiver))
        return;
    QSet<QString> busy = m_startingIds;
    for (const Channel& channel : m_channels)
        busy.insert(channel.receiverId);
    if (const std::optional<QString> holder =
            findChannelConflict(receiver, state().receivers, busy)) {
        failStart(RelayTexts::channelHeld().arg(receiver.addressLabel(), *holder),
                  notStarted + QStringLiteral("канал ") + receiver.addressLabel() +
                      QStringLiteral(" уже занят приёмником ") + inGuillemets(*holder));
        return;
    }
    const ForwardingProtocol* protocol = protocolFor(receiver.protocolId);
    if (!protocol) {
        failStart(
            ChannelSessionTexts::unknownProtocol().arg(receiver.protocolId),
            notStarted +
                ChannelSessionTexts::unknownProtocol.in(AppLocale::ru).arg(receiver.protocolId));
        return;
    }

    // A keepalive every 0 s would write nothing but keepalives. Such a receiver may be stored
    // from before the rule; the editor shows it the same message.
    if (const std::optional<ReceiverIssue> issue = keepaliveIssue(receiver)) {
        failStart(issue->message(), notStarted + issue->message(AppLocale::ru));
        return;
    }

    // Before any folder is made: settings that no frame can carry unchanged are refused here.
    std::unique_ptr<FrameCodec> codec;
    try {
        codec = protocol->createCodec(FrameSettings::fromReceiver(receiver), *m_time);
    } catch (const std::exception& error) {
        failStart(errorMessageText(error), notStarted + errorTextForm(error));
        return;
    }

    setState(state().copyWith([](RelayState& s) {
        s.receiverStarting = true;
        s.startError.reset();
    }));

    auto queue = std::make_shared<EventSpoolQueue>(spool::spoolFolder(m_supportFolder, receiver.id),
                                                   *m_time);
    try {
        queue->prepare();
    } catch (const std::exception& error) {
        const QString text = SpoolException::detailOf(error);
        failStart(RelayTexts::queueUnavailable().arg(text),
                  notStarted + RelayTexts::queueUnavailable.in(AppLocale::ru).arg(text));
        return;
    }

    auto reports = std::make_shared<DeliveryReportLog>(
        spool::reportFolder(m_supportFolder, receiver.id), *m_time);
    try {
        reports->prepare();
        m_reportLogs.insert(receiver.id, reports);
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Журнал доставки ") + inGuillemets(name) +
                            QStringLiteral(" недоступен: ") + SpoolException::detailOf(error));
        reports.reset();
    }

    ChannelSession* session = createSession(receiver, std::move(codec), queue, reports);

    Channel channel{receiver.id, session, queue, {}};
    channel.statusSubscription = connect(
        session, &ChannelSession::statusChanged, this,
        [this, id = receiver.id](const ChannelStatus& status) { setChannelStatus(id, status); });
    m_channels.push_back(std::move(channel));

    session->start();
    setChannelStatus(receiver.id, session->status());
    setState(state().copyWith([](RelayState& s) {
        s.receiverStarting = false;
        s.startError.reset();
    }));
    appLogger().info(QStringLiteral("Передача в ") + inGuillemets(name) +
                     QStringLiteral(" запущена: ") + receiver.addressLabel());
}

ChannelSession* RelayController::createSession(const ReceiverConfig& receiver,
                                               std::unique_ptr<FrameCodec> codec,
                                               std::shared_ptr<EventSpoolQueue> queue,
                                               std::shared_ptr<DeliveryReportLog> reports)
{
    // Each call makes a new, closed transport; they keep the time source alive, since a
    // stopping channel may outlast the scope's own hold on it.
    QList<ChannelSession::TransportFactory> factories;
    const std::shared_ptr<TimeSource> time = m_time;
    if (receiver.transport == RelayTransportKind::serial) {
        factories.append([time, settings = receiver.serial] {
            return std::make_unique<SerialTransport>(settings, *time);
        });
    } else {
        factories.append([time, host = receiver.host, port = receiver.port] {
            return std::make_unique<TcpTransport>(host, port, *time);
        });
        if (receiver.hasBackupAddress()) {
            factories.append([time, host = receiver.backupHost, port = receiver.backupPort] {
                return std::make_unique<TcpTransport>(host, port, *time);
            });
        }
    }

    ChannelSessionSetup setup;
    setup.name = receiver.displayName();
    setup.waitForAck = receiver.waitForAck;
    setup.ackTimeout = receiver.ackTimeout;
    if (receiver.keepaliveEnabled)
        setup.keepaliveInterval = receiver.keepaliveInterval;
    if (receiver.testEnabled) {
        setup.testInterval = receiver.testInterval;
        setup.testEventFactory = [time, receiver] {
            CmsEvent test;
            test.id = QStringLiteral("test-") + QString::number(uniqueMicrosSinceEpoch(*time));
            test.createdAt = time->now();
            test.objectNumber = receiver.testObjectNumber;
            test.code = receiver.testEventCode;
            test.sourceCode = kPeriodicTestSource;
            test.description = ChannelSessionTexts::periodicTest();
            test.linkTest = true;
            return test;
        };
    }

    // The hooks hold the report log themselves: an event acknowledged while the channel stops
    // is still reported.
    ChannelSessionHooks hooks;
    hooks.onDelivered = [this, receiver, reports](const CmsEvent& event, int attempts,
                                                  std::optional<QDateTime> at) {
        onDelivered(receiver, reports.get(), event, attempts, at);
    };
    hooks.onRefused = [this, receiver, reports](const CmsEvent& event, int attempts,
                                                const QString& reason) {
        return onRefused(receiver, reports.get(), event, attempts, reason);
    };
    hooks.onLog = [this, name = receiver.displayName()](const QString& text, bool error) {
        logExchange(name, text, error);
    };

    return new ChannelSession(std::move(setup), std::move(hooks), std::move(queue),
                              std::move(codec), std::move(factories), *m_time, this);
}

void RelayController::onDelivered(const ReceiverConfig& receiver, DeliveryReportLog* reports,
                                  const CmsEvent& event, int attempts,
                                  const std::optional<QDateTime>& at)
{
    markDelivered(receiver.id, event.id, at);
    if (event.sourceCode == manualProbeSource || event.linkTest || !reports)
        return;
    try {
        reports->append(DeliveryReport::fromEvent(event, attempts, at, receiver.protocolId));
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Отчёт о доставке не записан: ") +
                            SpoolException::detailOf(error));
    }
}

bool RelayController::onRefused(const ReceiverConfig& receiver, DeliveryReportLog* reports,
                                const CmsEvent& event, int attempts, const QString& reason)
{
    // The event leaves the queue only once its report is on disk: nothing may be lost.
    if (!reports) {
        appLogger().warning(QStringLiteral("Отклонённое событие ") + event.toString() +
                            QStringLiteral(" остаётся в очереди: журнал доставки ") +
                            inGuillemets(receiver.displayName()) + QStringLiteral(" недоступен"));
        return false;
    }
    try {
        reports->append(DeliveryReport::refused(event, attempts, reason, receiver.protocolId));
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Отклонённое событие ") + event.toString() +
                            QStringLiteral(" остаётся в очереди: отчёт не записан: ") +
                            SpoolException::detailOf(error));
        return false;
    }
    return true;
}

QFuture<void> RelayController::stopReceiver(const QString& receiverId)
{
    const auto it = std::find_if(m_channels.begin(), m_channels.end(),
                                 [&](const Channel& c) { return c.receiverId == receiverId; });
    m_reportLogs.remove(receiverId);
    if (it == m_channels.end())
        return readyFuture();
    // Unsubscribed first: the idle status the stopping channel publishes does not reach the
    // state, which keeps its last status until a caller sets one.
    QObject::disconnect(it->statusSubscription);
    ChannelSession* session = it->session;
    m_channels.erase(it);
    m_stopping.append(session);
    // This runs inside the session's last step, so the session goes on a later turn.
    return session->stop().then([this, alive = m_alive, session](QFuture<void>) {
        if (!*alive)
            return;
        m_stopping.removeOne(session);
        session->deleteLater();
    });
}

QFuture<void> RelayController::stopAllReceivers()
{
    m_exchangeLogPublish.reset();
    m_exchangeLogPublishPending = false;
    QStringList ids;
    for (const Channel& channel : m_channels)
        ids.append(channel.receiverId);
    // Not cut short by a disposal: this is what the disposal runs.
    QFuture<void> stopped = readyFuture();
    for (const QString& id : ids) {
        stopped = stopped
                      .then([this, alive = m_alive, id](QFuture<void>) {
                          return *alive ? stopReceiver(id) : readyFuture();
                      })
                      .unwrap();
    }
    return stopped;
}

void RelayController::testChannelNow(const QString& receiverId)
{
    if (const Channel* channel = channelFor(receiverId))
        channel->session->requestTest();
}

int RelayController::queuedEventCount(const QString& receiverId) const
{
    if (const Channel* channel = channelFor(receiverId))
        return channel->queue->count();
    try {
        return EventSpoolQueue(spool::spoolFolder(m_supportFolder, receiverId), *m_time).count();
    } catch (const std::exception&) {
        return 0;
    }
}

QFuture<void> RelayController::sendTestEvent(const QString& receiverId, const QString& objectNumber,
                                             int code, bool restore, int partition, int zone)
{
    const Channel* channel = channelFor(receiverId);
    if (!channel)
        return readyFuture();
    CmsEvent event;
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
        channel->session->enqueue(event);
    } catch (...) {
        return failedFuture<void>(std::current_exception());
    }
    pushRelayFeedEntry(RelayFeedEntry{m_time->now(),
                                      RelayTexts::manualTestEvent(),
                                      QString(manualProbeSource),
                                      {ReceiverRouting{receiverId, receiverNameById(receiverId),
                                                       event, std::nullopt, std::nullopt}}});
    return readyFuture();
}

// --- The receiver list ----------------------------------------------------------------------

QFuture<void> RelayController::afterwards(QFuture<void> previous,
                                          std::function<QFuture<void>()> step)
{
    return previous
        .then(guardedBy(m_alive,
                        [this, step = std::move(step)](QFuture<void>) {
                            return isDisposed() ? readyFuture() : step();
                        }))
        .unwrap();
}

void RelayController::saveReceiverList(const QList<ReceiverConfig>& receivers)
{
    // A write that fails keeps the list for this run; the store logs it.
    ref().read(receiverStoreProvider).saveReceivers(receivers);
}

QFuture<void> RelayController::addReceiver(const ReceiverConfig& receiver)
{
    QList<ReceiverConfig> receivers = state().receivers;
    receivers.append(receiver);
    setState(state().copyWith([&](RelayState& s) {
        s.receivers = receivers;
        s.selectedReceiverId = receiver.id;
        s.startError.reset();
    }));
    saveReceiverList(receivers);
    if (receiver.enabled && receiver.hasValidAddress())
        startReceiver(receiver);
    return saveReceiverOnServer(receiver);
}

QFuture<void> RelayController::setReceiverEnabled(const QString& receiverId, bool enabled)
{
    std::optional<ReceiverConfig> receiver = receiverById(receiverId);
    if (!receiver)
        return readyFuture();
    QFuture<void> saved = readyFuture();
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
    return afterwards(saved, [this, receiverId, enabled] {
        if (enabled) {
            if (const std::optional<ReceiverConfig> current = receiverById(receiverId))
                startReceiver(*current);
            return readyFuture();
        }
        return afterwards(stopReceiver(receiverId), [this, receiverId] {
            setChannelStatus(receiverId, ChannelStatus::idle());
            return readyFuture();
        });
    });
}

QFuture<void> RelayController::saveEditedReceiver(const ReceiverConfig& receiver)
{
    // An unknown id would otherwise start a channel that no receiver of the list owns, which
    // nothing could stop and which would hold its address.
    if (!receiverById(receiver.id))
        return readyFuture();
    const QList<ReceiverConfig> receivers = withReceiverReplaced(state().receivers, receiver);
    setState(state().copyWith([&](RelayState& s) {
        s.receivers = receivers;
        s.startError.reset();
    }));
    saveReceiverList(receivers);
    const QString id = receiver.id;
    return afterwards(saveReceiverOnServer(receiver), [this, id] {
        return afterwards(stopReceiver(id), [this, id] {
            const std::optional<ReceiverConfig> current = receiverById(id);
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
    return afterwards(stopReceiver(receiverId), [this, receiverId] {
        RelayState next = state();
        next.receivers.removeIf([&](const ReceiverConfig& r) { return r.id == receiverId; });
        next.channelStatuses.remove(receiverId);
        next.codeTables.remove(receiverId);
        next.registeredObjects.remove(receiverId);
        next.localObjectMappings.remove(receiverId);
        if (next.selectedReceiverId == receiverId) {
            if (next.receivers.isEmpty())
                next.selectedReceiverId.reset();
            else
                next.selectedReceiverId = next.receivers.first().id;
        }
        const QList<ReceiverConfig> remaining = next.receivers;
        setState(std::move(next));
        saveReceiverList(remaining);
        return afterwards(deleteReceiverOnServer(receiverId), [this, receiverId] {
            codeTableStoreFor(receiverId).remove();
            objectMappingStoreFor(receiverId, false).clear();
            objectMappingStoreFor(receiverId, true).clear();
            registeredObjectsStoreFor(receiverId).clear();
            removeReceiverFolders(receiverId);
            return readyFuture();
        });
    });
}

void RelayController::removeReceiverFolders(const QString& receiverId)
{
    for (const QString& folder : {spool::spoolFolder(m_supportFolder, receiverId),
                                  spool::reportFolder(m_supportFolder, receiverId)}) {
        if (!QFileInfo::exists(folder))
            continue;
        if (!QDir(folder).removeRecursively()) {
            appLogger().warning(QStringLiteral("Не удалось убрать очередь приёмника ") +
                                receiverId + QStringLiteral(": не удаляется ") + folder);
            return;
        }
    }
}

// --- Stores ---------------------------------------------------------------------------------

ReceiverCodeTableStore RelayController::codeTableStoreFor(const QString& receiverId) const
{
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

} // namespace zt
