/*
 * Builds, runs and tears down one channel per receiver, joining its queue folder, report log,
 * codec and transports into a session. start() checks the settings step by step and reports a
 * failed check through failStart(); a receiver that passes ends up in m_channels. Events enter
 * through handOver() and delivery reports through onDelivered(), and both share the commit of
 * m_turn, which is why stop() settles that commit before a queue can go. The session's hooks carry
 * log lines and the outcome of events back to the controller.
 */
#include "areas/relay/engine/ReceiverChannels.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSource.h"
#include "app/time/UniqueMicros.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/engine/EngineAccess.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/spool/DeliveryReport.h"
#include "areas/relay/spool/DeliveryReportLog.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/spool/SpoolTurn.h"
#include "areas/relay/texts/ChannelSessionTexts.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/transport/SerialPortListing.h"
#include "areas/relay/transport/SerialTransport.h"
#include "areas/relay/transport/TcpTransport.h"
#include "areas/relay/validation/ChannelConflict.h"
#include "areas/relay/validation/ReceiverRules.h"
#include "areas/relay/validation/ServerAddressCheck.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <exception>
#include <utility>

namespace zt {

namespace {

constexpr QLatin1StringView kPeriodicTestSource{"PERIODIC_TEST"};

QString inGuillemets(const QString& name)
{
    return QStringLiteral("«") + name + QStringLiteral("»");
}

// The shared beginning of the lines that start() and refusesServerAddress() log. Reasons that
// exist in several languages are appended in their Russian form, to match it.
QString notStartedLine(const ReceiverConfig& receiver)
{
    return QStringLiteral("Связка ") + inGuillemets(receiver.displayName()) +
           QStringLiteral(" не запущена: ");
}

} // namespace

ReceiverChannels::ReceiverChannels(RelayController& engine, EngineAccess& access,
                                   std::shared_ptr<TimeSource> time, QString supportFolder,
                                   std::shared_ptr<bool> alive)
    : m_engine(engine), m_access(access), m_time(std::move(time)),
      m_supportFolder(std::move(supportFolder)), m_alive(std::move(alive)),
      m_turn(std::make_unique<SpoolTurn>(&engine))
{
}

ReceiverChannels::~ReceiverChannels()
{
    // Disconnected before anything is deleted, so that a status sent during the teardown does not
    // reach the engine.
    for (Channel& channel : m_channels)
        QObject::disconnect(channel.statusSubscription);
    // The records of this turn are synced while their queues still stand; nobody is told.
    m_turn.reset();
    // Deleted at once, not with deleteLater(). Deleting a child also takes it out of its QObject
    // parent, so the controller does not delete it a second time.
    for (Channel& channel : m_channels)
        delete channel.session;
    m_channels.clear();
    // The member is emptied before the loop, so it never holds a pointer to a session already
    // deleted.
    for (ChannelSession* session : std::exchange(m_stopping, {}))
        delete session;
}

const ReceiverChannels::Channel* ReceiverChannels::channelFor(const QString& receiverId) const
{
    // The result points into m_channels and holds only until the next push_back or erase there;
    // callers use it at once and do not keep it.
    const auto it = std::find_if(m_channels.begin(), m_channels.end(),
                                 [&](const Channel& c) { return c.receiverId == receiverId; });
    return it != m_channels.end() ? &*it : nullptr;
}

bool ReceiverChannels::isRunning(const QString& receiverId) const
{
    return channelFor(receiverId) != nullptr;
}

void ReceiverChannels::failStart(const QString& receiverId, const QString& startError,
                                 const QString& logLine)
{
    appLogger().warning(logLine);
    // The engine's startError is the last start's and the next start of any receiver clears
    // it; the receiver's own status keeps why it is not running until it starts or stops.
    ChannelStatus status = ChannelStatus::idle();
    status.lastError = startError;
    // The three fields change in one publication, so no state shows the error while the start
    // still seems to run. The early checks in start() fail before receiverStarting is set;
    // clearing it here serves them and the later failures alike.
    m_access.publish(m_engine.state().copyWith([&](RelayState& s) {
        s.startError = startError;
        s.receiverStarting = false;
        s.channelStatuses.insert(receiverId, status);
    }));
}

bool ReceiverChannels::refusesServerAddress(const ReceiverConfig& receiver)
{
    // The ports are listed only for a serial receiver; for any other transport the check gets an
    // empty list.
    const QStringList ports = receiver.transport == RelayTransportKind::serial
                                  ? m_access.scope().read(serialPortListingProvider).ports()
                                  : QStringList();
    const std::optional<ServerAddressRefusal> refusal = serverAddressRefusal(receiver, ports);
    if (!refusal)
        return false;
    failStart(receiver.id, refusal->message(),
              notStartedLine(receiver) + refusal->message(AppLocale::ru));
    return true;
}

void ReceiverChannels::start(const ReceiverConfig& receiver, bool serverHeld)
{
    // A repeated start is ignored without an error. m_channels covers a channel that exists, and
    // m_startingIds a second call made while the first is still inside this method and has not
    // stored its channel yet.
    if (m_engine.isDisposed() || channelFor(receiver.id) || m_startingIds.contains(receiver.id))
        return;
    m_startingIds.insert(receiver.id);
    // Runs on every return below and on an exception, so that a refused start does not block the
    // next one.
    const auto started = qScopeGuard([this, id = receiver.id] { m_startingIds.remove(id); });

    const QString name = receiver.displayName();
    const QString notStarted = notStartedLine(receiver);
    if (!receiver.hasValidAddress()) {
        failStart(receiver.id, ChannelSessionTexts::checkDestinationAddress(),
                  notStarted + ChannelSessionTexts::checkDestinationAddress.in(AppLocale::ru));
        return;
    }
    // Only settings that the server holds, and so may have chosen: what an operator typed on
    // this machine for a receiver kept here is the operator's call.
    if (serverHeld && refusesServerAddress(receiver))
        return;
    // The receiver itself is in this set as well, because its id was put into m_startingIds above.
    // Receivers that neither run nor are being started are not in it.
    QSet<QString> busy = m_startingIds;
    for (const Channel& channel : m_channels)
        busy.insert(channel.receiverId);
    if (const std::optional<QString> holder =
            findChannelConflict(receiver, m_engine.state().receivers, busy)) {
        failStart(receiver.id, RelayTexts::channelHeld().arg(receiver.addressLabel(), *holder),
                  notStarted + QStringLiteral("канал ") + receiver.addressLabel() +
                      QStringLiteral(" уже занят приёмником ") + inGuillemets(*holder));
        return;
    }
    const ForwardingProtocol* protocol = protocolFor(receiver.protocolId);
    if (!protocol) {
        failStart(
            receiver.id, ChannelSessionTexts::unknownProtocol().arg(receiver.protocolId),
            notStarted +
                ChannelSessionTexts::unknownProtocol.in(AppLocale::ru).arg(receiver.protocolId));
        return;
    }

    // A keepalive every 0 s would write nothing but keepalives. Such a receiver may be stored
    // from before the rule; the editor shows it the same message.
    if (const std::optional<ReceiverIssue> issue = keepaliveIssue(receiver)) {
        failStart(receiver.id, issue->message(), notStarted + issue->message(AppLocale::ru));
        return;
    }

    // Before any folder is made: settings that no frame can carry unchanged are refused here.
    std::unique_ptr<FrameCodec> codec;
    try {
        codec = protocol->createCodec(FrameSettings::fromReceiver(receiver), *m_time);
    } catch (const std::exception& error) {
        failStart(receiver.id, errorMessageText(error), notStarted + errorTextForm(error));
        return;
    }

    // Published only now that the settings have passed. Both ways out below clear receiverStarting
    // again: failStart() when the queue fails, the last publication otherwise.
    m_access.publish(m_engine.state().copyWith([](RelayState& s) {
        s.receiverStarting = true;
        s.startError.reset();
    }));

    // Shared between the session, which works with it, and the Channel entry, through which
    // queuedCount() reads it.
    auto queue = std::make_shared<EventSpoolQueue>(spool::spoolFolder(m_supportFolder, receiver.id),
                                                   *m_time);
    try {
        queue->prepare();
    } catch (const std::exception& error) {
        const QString text = SpoolException::detailOf(error);
        // Without its queue the channel cannot run, so the start ends here. Nothing has to be
        // undone, since neither a session nor a Channel entry exists yet.
        failStart(receiver.id, RelayTexts::queueUnavailable().arg(text),
                  notStarted + RelayTexts::queueUnavailable.in(AppLocale::ru).arg(text));
        return;
    }

    // Unlike the queue, the report log may be missing: reports then turns null and the channel
    // runs on. Delivered events leave the queue without a report, while refused ones stay in it
    // (onDelivered(), onRefused()).
    auto reports = std::make_shared<DeliveryReportLog>(
        spool::reportFolder(m_supportFolder, receiver.id), *m_time);
    try {
        reports->prepare();
        // Inserted only after prepare() has succeeded, so the upload, which goes through
        // reportLogs(), is not handed a log that could not be opened.
        m_reportLogs.insert(receiver.id, reports);
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Журнал доставки ") + inGuillemets(name) +
                            QStringLiteral(" недоступен: ") + SpoolException::detailOf(error));
        reports.reset();
    }

    ChannelSession* session = createSession(receiver, std::move(codec), queue, reports);

    Channel channel{receiver.id, session, queue, {}};
    // The controller is the context object, so Qt drops the connection with it; the handle kept in
    // the Channel lets stop() and the destructor cut it earlier.
    channel.statusSubscription = QObject::connect(
        session, &ChannelSession::statusChanged, &m_engine,
        [this, id = receiver.id](const ChannelStatus& status) { statusChanged(id, status); });
    // Connected and stored before session->start(), so that a status sent during the start reaches
    // statusChanged() and isRunning() already says true.
    m_channels.push_back(std::move(channel));

    session->start();
    // Goes straight to the engine, past statusChanged(), so the status after the start is set even
    // while statuses are being held.
    m_engine.setChannelStatus(receiver.id, session->status());
    m_access.publish(m_engine.state().copyWith([](RelayState& s) {
        s.receiverStarting = false;
        s.startError.reset();
    }));
    appLogger().info(QStringLiteral("Передача в ") + inGuillemets(name) +
                     QStringLiteral(" запущена: ") + receiver.addressLabel());
}

ChannelSession* ReceiverChannels::createSession(const ReceiverConfig& receiver,
                                                std::unique_ptr<FrameCodec> codec,
                                                std::shared_ptr<EventSpoolQueue> queue,
                                                std::shared_ptr<DeliveryReportLog> reports)
{
    // Each call makes a new, closed transport; they keep the time source alive, since a
    // stopping channel may outlast the scope's own hold on it.
    QList<ChannelSession::TransportFactory> factories;
    const std::shared_ptr<TimeSource> time = m_time;
    if (receiver.transport == RelayTransportKind::serial) {
        // The settings are copied into the factory: a later edit of the receiver does not reach
        // this channel and needs a new one to take effect. The same goes for the host and port
        // below.
        factories.append([time, settings = receiver.serial] {
            return std::make_unique<SerialTransport>(settings, *time);
        });
    } else {
        factories.append([time, host = receiver.host, port = receiver.port] {
            return std::make_unique<TcpTransport>(host, port, *time);
        });
        // The order counts: the main address is the first factory and the backup, if there is one,
        // the second. A serial receiver has just one.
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
    // Left unset when keepalives are off. When they are on, start() has already refused an
    // interval that keepaliveIssue() objects to.
    if (receiver.keepaliveEnabled)
        setup.keepaliveInterval = receiver.keepaliveInterval;
    if (receiver.testEnabled) {
        setup.testInterval = receiver.testInterval;
        // Runs once for each test, so that every test gets its own creation time and an id of its
        // own, such as test-1700000000000000. The receiver is captured by value, as the factory
        // outlives this call.
        setup.testEventFactory = [time, receiver] {
            CmsEvent test;
            test.id = QStringLiteral("test-") + QString::number(uniqueMicrosSinceEpoch(*time));
            test.createdAt = time->now();
            test.objectNumber = receiver.testObjectNumber;
            test.code = receiver.testEventCode;
            test.sourceCode = kPeriodicTestSource;
            test.description = ChannelSessionTexts::periodicTest();
            // Lets onDelivered() remove the test's record without writing a delivery report for
            // it.
            test.linkTest = true;
            return test;
        };
    }

    // The hooks hold the report log themselves: an event acknowledged while the channel stops
    // is still reported.
    ChannelSessionHooks hooks;
    // The hooks use this without looking at m_alive: the destructor deletes the running and the
    // stopping sessions, so none of them calls back into a destroyed object.
    hooks.onDelivered = [this, receiver, reports](const CmsEvent& event, int attempts,
                                                  std::optional<QDateTime> at,
                                                  std::function<void()> removeRecord) {
        onDelivered(receiver, reports, event, attempts, at, std::move(removeRecord));
    };
    hooks.onRefused = [this, receiver, reports](const CmsEvent& event, int attempts,
                                                const QString& reason) {
        return onRefused(receiver, reports.get(), event, attempts, reason);
    };
    hooks.onLog = [this, name = receiver.displayName()](const QString& text, bool error) {
        m_engine.logExchange(name, text, error);
    };

    return new ChannelSession(std::move(setup), std::move(hooks), std::move(queue),
                              std::move(codec), std::move(factories), *m_time, &m_engine);
}

void ReceiverChannels::statusChanged(const QString& receiverId, const ChannelStatus& status)
{
    if (m_heldStatuses)
        m_heldStatuses->insert(receiverId, status);
    else
        m_engine.setChannelStatus(receiverId, status);
}

void ReceiverChannels::holdStatuses()
{
    m_heldStatuses.emplace();
}

QMap<QString, ChannelStatus> ReceiverChannels::releaseStatuses()
{
    // Without a holdStatuses() before it, the result is an empty map. After the reset, statuses go
    // directly to the engine again.
    QMap<QString, ChannelStatus> held = m_heldStatuses.value_or(QMap<QString, ChannelStatus>());
    m_heldStatuses.reset();
    return held;
}

void ReceiverChannels::onDelivered(const ReceiverConfig& receiver,
                                   std::shared_ptr<DeliveryReportLog> reports,
                                   const CmsEvent& event, int attempts,
                                   const std::optional<QDateTime>& at,
                                   std::function<void()> removeRecord)
{
    // The state learns of the delivery at once, before the report is on disk and whatever becomes
    // of it.
    m_engine.markDelivered(receiver.id, event.id, at);
    // Manual probes and link tests leave no report, and without a log there is nowhere to write
    // one. No commit has to be awaited then, so the record goes right away.
    if (event.sourceCode == RelayController::manualProbeSource || event.linkTest || !reports) {
        removeRecord();
        return;
    }
    // The report joins the turn's one sync, and the record goes only once it is on disk: a
    // sync of its own for every delivery held the console's loop as long as the routing did.
    const auto notWritten = [removeRecord](const QString& why) {
        appLogger().warning(QStringLiteral("Отчёт о доставке не записан: ") + why);
        // Forwarding goes on: the receiver has the event, so it is not sent again.
        removeRecord();
    };
    try {
        // A failure can come at once, as an exception, or later, from the commit. Either way
        // notWritten() logs it and removes the record.
        reports->stage(
            DeliveryReport::fromEvent(event, attempts, at, receiver.protocolId), m_turn->commit(),
            // The log lives as long as its report waits for the sync.
            [reports, removeRecord] { removeRecord(); },
            [notWritten] { notWritten(QStringLiteral("синхронизация не удалась")); });
    } catch (const std::exception& error) {
        notWritten(SpoolException::detailOf(error));
    }
}

// Works the other way round from onDelivered(): the report is appended here and now instead of
// joining the commit of m_turn, because the session needs the answer on return. True lets the
// event leave the queue, false keeps it there.
bool ReceiverChannels::onRefused(const ReceiverConfig& receiver, DeliveryReportLog* reports,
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

QFuture<void> ReceiverChannels::stop(const QString& receiverId)
{
    // What was handed over to the channel is committed, and told, before its queue can go.
    if (m_turn->isPending())
        m_turn->settle();
    const auto it = std::find_if(m_channels.begin(), m_channels.end(),
                                 [&](const Channel& c) { return c.receiverId == receiverId; });
    // Takes the log off the upload list even when no channel runs. The session's hooks and an
    // upload under way keep it alive through their own pointers.
    m_reportLogs.remove(receiverId);
    if (it == m_channels.end())
        return readyFuture();
    // Unsubscribed first: the idle status the stopping channel publishes does not reach the
    // state, which keeps its last status until a caller sets one.
    QObject::disconnect(it->statusSubscription);
    ChannelSession* session = it->session;
    m_channels.erase(it);
    // From here on isRunning() is false and a new start() of the receiver can go ahead, while the
    // old session finishes its work from m_stopping.
    m_stopping.append(session);
    // This runs inside the session's last step, so the session goes on a later turn.
    return session->stop().then([this, alive = m_alive, session](QFuture<void>) {
        // Once alive is false, the destructor deals with the sessions in m_stopping, so neither
        // this nor the session may be touched here.
        if (!*alive)
            return;
        m_stopping.removeOne(session);
        session->deleteLater();
    });
}

QFuture<void> ReceiverChannels::stopAll()
{
    // The ids are copied first, because stop() erases from m_channels and would invalidate an
    // iteration over it.
    QStringList ids;
    for (const Channel& channel : m_channels)
        ids.append(channel.receiverId);
    // Not cut short by a disposal: the disposal runs this.
    QFuture<void> stopped = readyFuture();
    for (const QString& id : ids) {
        // Each step waits for the one before it: A, B, C stop in that order. The continuation
        // takes the future, not its value, so it runs even when the previous stop has failed, and
        // one failure does not leave the rest running.
        stopped = stopped
                      .then([this, alive = m_alive, id](QFuture<void>) {
                          return *alive ? stop(id) : readyFuture();
                      })
                      .unwrap();
    }
    return stopped;
}

void ReceiverChannels::testNow(const QString& receiverId)
{
    if (const Channel* channel = channelFor(receiverId))
        channel->session->requestTest();
}

int ReceiverChannels::queuedCount(const QString& receiverId) const
{
    if (const Channel* channel = channelFor(receiverId))
        return channel->queue->count();
    try {
        // Without a channel, a temporary queue over the same folder does the counting. prepare()
        // is not called for it, and a failure to read ends as 0 below.
        return EventSpoolQueue(spool::spoolFolder(m_supportFolder, receiverId), *m_time).count();
    } catch (const std::exception&) {
        return 0;
    }
}

QueueHandover ReceiverChannels::handOver(const QString& receiverId, const CmsEvent& event)
{
    const Channel* channel = channelFor(receiverId);
    if (!channel)
        return QueueHandover::notRunning;
    // A false from stage() is passed on as a duplicate. The commit of the current turn goes along
    // with the event, so that all events of a turn share it.
    return channel->session->stage(event, m_turn->commit()) ? QueueHandover::queued
                                                            : QueueHandover::duplicate;
}

void ReceiverChannels::whenCommitted(std::function<void(const std::exception_ptr& failure)> step)
{
    m_turn->whenSettled(std::move(step));
}

void ReceiverChannels::removeFolders(const QString& receiverId)
{
    // The queue goes first, and a failed removal ends the work, so the reports then stay as well.
    // Nothing here checks for a running channel: the caller has to stop the receiver beforehand.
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

QList<std::pair<QString, std::shared_ptr<DeliveryReportLog>>> ReceiverChannels::reportLogs() const
{
    QList<std::pair<QString, std::shared_ptr<DeliveryReportLog>>> out;
    for (auto it = m_reportLogs.constBegin(); it != m_reportLogs.constEnd(); ++it)
        out.append({it.key(), it.value()});
    return out;
}

} // namespace zt
