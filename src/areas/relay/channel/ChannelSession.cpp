/*
 * Delivers one receiver's queued events over one connection at a time, as a state machine driven
 * by the Qt event loop. pass() picks the next step: connect, send a keepalive, send a test, or
 * send the first queued event. A step that has to wait does so through whenSettled() or waitFor(),
 * and its callback leads on to another pass, to a back-off, or to finishLoop() after a stop.
 * m_phase says what is being waited for, and m_step is the number by which a late callback finds
 * out that its step was given up. An event leaves the queue only once it is delivered or handed
 * over to the refusal hook.
 */
#include "areas/relay/channel/ChannelSession.h"

#include "app/log/AppLogger.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/channel/FrameHex.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolCommit.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/texts/ChannelSessionTexts.h"
#include "areas/relay/texts/RelayTransportTexts.h"
#include "areas/relay/transport/RelayTransport.h"
#include "base/Failure.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <algorithm>
#include <utility>

namespace zt {

namespace {

// The longest idle wait: the loop looks at the queue at least this often.
constexpr qint64 kIdleWaitMs = 5000;

// Written in Russian whatever the language of the screens: the operators' support reads it.
const QString kLoopbackLine = QStringLiteral(
    "Получен наш же кадр — канал замкнут сам на себя (loopback). Подтверждениям в таком режиме "
    "верить нельзя.");

} // namespace

// Only stores its parts; nothing is opened before start(). The order of the factories is the order
// in which addresses are tried, and those after the first count as backup.
ChannelSession::ChannelSession(ChannelSessionSetup setup, ChannelSessionHooks hooks,
                               std::shared_ptr<EventSpoolQueue> queue,
                               std::unique_ptr<FrameCodec> codec, QList<TransportFactory> factories,
                               TimeSource& time, QObject* parent)
    : QObject(parent), m_setup(std::move(setup)), m_hooks(std::move(hooks)),
      m_queue(std::move(queue)), m_codec(std::move(codec)), m_factories(std::move(factories)),
      m_time(time)
{
}

ChannelSession::~ChannelSession()
{
    m_running = false;
    // Callbacks already queued carry the old step number.
    abandonPendingSteps();
    if (m_transport) {
        // Disconnected before closing, so signals sent during close() do not reach a session that
        // is being destroyed.
        m_transport->disconnect(this);
        m_transport->close();
    }
    if (m_opening)
        m_opening->close();
    // Whoever still waits for stop() is released here, otherwise the future would never finish
    // normally. Emptying the list first keeps a continuation that runs inside finish() away from
    // the list being walked.
    for (const auto& promise : std::exchange(m_stopWaiters, {}))
        promise->finish();
}

// The pause before the next try: 2, 5, 15 and 30 seconds after the first four failures, then 60
// for each later one. Zero or less counts as the first failure.
std::chrono::milliseconds ChannelSession::backoffAfter(int failures)
{
    using std::chrono::seconds;
    switch (std::max(failures, 1)) {
    case 1:
        return seconds(2);
    case 2:
        return seconds(5);
    case 3:
        return seconds(15);
    case 4:
        return seconds(30);
    default:
        return seconds(60);
    }
}

// A second call while running changes nothing. The queue size is published at once, so events left
// in the queue show before anything is sent.
void ChannelSession::start()
{
    if (m_running)
        return;
    m_running = true;
    publish([this](ChannelStatus& s) {
        s.running = true;
        s.queueSize = m_queue->count();
        s.lastError.reset();
    });
    schedulePass();
}

// The future finishes when the loop has ended and the transport is closed. A session already
// stopped gives a finished future, and a call during a stop joins the one under way.
QFuture<void> ChannelSession::stop()
{
    if (!m_running && m_phase == Phase::stopped) {
        QPromise<void> done;
        done.start();
        done.finish();
        return done.future();
    }
    // Listed before the phase is handled, because finishLoop() can run inside this call and
    // finishes just the promises it finds. The shared pointer is needed because QPromise cannot be
    // copied into a list.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_stopWaiters.append(promise);
    QFuture<void> future = promise->future();
    if (!m_running)
        return future;
    // Must be cleared before the switch: finishLoop() returns without doing anything while it is
    // set.
    m_running = false;
    switch (m_phase) {
    case Phase::awaitingReply:
        // Ends the wait at once, with the line a missing acknowledgement writes.
        endReplyWait(std::nullopt);
        break;
    case Phase::connecting:
        // A connection that takes its time must not hold the stop up to its time-out.
        finishLoop();
        break;
    case Phase::idle:
    case Phase::backingOff:
    case Phase::keepaliveWindow:
        finishLoop();
        break;
    case Phase::deciding:
    case Phase::writing:
        // A queued pass or a write in flight ends the loop when it comes back.
        break;
    case Phase::stopped:
        finishLoop();
        break;
    }
    return future;
}

// The size is published on a refusal too, so the status follows whatever the queue did with the
// event. The loop is woken only when there is something new to send.
bool ChannelSession::enqueue(const CmsEvent& event)
{
    const bool queued = m_queue->enqueue(event);
    publish([this](ChannelStatus& s) { s.queueSize = m_queue->count(); });
    if (queued)
        wake();
    return queued;
}

// Adds the event to a commit that the caller completes later. A refusal shows in the result at
// once, while the wake-up waits for the commit.
bool ChannelSession::stage(const CmsEvent& event, SpoolCommit& commit)
{
    if (!m_queue->stage(event, commit)) {
        publish([this](ChannelStatus& s) { s.queueSize = m_queue->count(); });
        return false;
    }
    // The commit can outlive the session, hence the QPointer. Waking any earlier would have the
    // loop look for an event that is not committed yet.
    commit.afterCommit([session = QPointer<ChannelSession>(this)] {
        if (!session)
            return;
        session->publish([&session](ChannelStatus& s) { s.queueSize = session->m_queue->count(); });
        session->wake();
    });
    return true;
}

// The request is a flag, so several made before the next test give one test. One made in the
// middle of a write or a wait is kept for a later pass.
void ChannelSession::requestTest()
{
    if (!m_setup.testEventFactory)
        return;
    m_testRequested = true;
    wake();
}

// --- The loop -----------------------------------------------------------------------------

void ChannelSession::schedulePass()
{
    m_phase = Phase::deciding;
    // At most one pass is queued at a time, however many callers ask for one.
    if (m_passQueued)
        return;
    m_passQueued = true;
    QPointer<ChannelSession> self(this);
    // Queued and not called directly, so the caller finishes its own work first and a long run of
    // events does not nest calls on the stack.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->m_passQueued = false;
            // A stop or another step can have changed the phase while the call was queued; then
            // this pass is void.
            if (self->m_phase == Phase::deciding)
                self->pass();
        },
        Qt::QueuedConnection);
}

// Takes exactly one step, and the order of the checks is the priority: the stop, the connection, a
// due keepalive, a due test, then the queue.
void ChannelSession::pass()
{
    if (!m_running) {
        finishLoop();
        return;
    }
    if (!m_transport) {
        // Starts from the first address each time, so a session that was on a backup goes back to
        // the main address when it reconnects.
        connectTo(0);
        return;
    }
    // A keepalive goes only into a silent channel with nothing to send: written just before an
    // event, its late reply could pass for the event's.
    if (keepaliveDue() && !testDue() && m_queue->count() == 0) {
        sendKeepalive();
        return;
    }
    // After a failed test the next timed one waits until the queue is empty, so that a test the
    // receiver does not accept cannot hold up events. A test that was asked for goes ahead of the
    // queue even then.
    if (testDue() && (m_testRequested || !m_testYieldsToQueue || m_queue->count() == 0)) {
        sendTest();
        return;
    }
    sendQueued();
}

// Tries the addresses one after another, each failure calling this again with the next index. An
// empty list of factories ends as a failure too.
void ChannelSession::connectTo(int index)
{
    if (index >= m_factories.size()) {
        // Every address failed: one failure of the pass, with the last address's error.
        fail();
        return;
    }
    m_opening = m_factories[index]();
    const QString label = m_opening->label();
    publish([&label](ChannelStatus& s) { s.address = label; });
    log(ChannelSessionTexts::connecting().arg(label));
    m_phase = Phase::connecting;
    whenSettled(m_opening->open(), [this, index](const std::optional<QString>& error) {
        if (error)
            onOpenFailed(index, *error);
        else
            onOpened(index);
    });
}

void ChannelSession::onOpenFailed(int index, const QString& error)
{
    // Read first, because dropOpening() gives the transport away.
    const QString label = m_opening ? m_opening->label() : QString();
    appLogger().warning(QStringLiteral("Сторонний пульт недоступен (") + label +
                        QStringLiteral("): ") + error);
    publish([&error](ChannelStatus& s) {
        s.connected = false;
        s.lastError = ChannelSessionTexts::noConnection().arg(error);
    });
    dropOpening();
    if (!m_running) {
        finishLoop();
        return;
    }
    connectTo(index + 1);
}

void ChannelSession::onOpened(int index)
{
    if (!m_running) {
        finishLoop();
        return;
    }
    // Nothing from the previous connection may carry over: half a reply in the codec or an old
    // acknowledgement in m_replies could otherwise be credited to a frame sent on this one.
    m_codec->reset();
    m_replies.clear();
    m_awaitingReply = false;
    m_inKeepaliveWindow = false;
    m_strayBytes = 0;
    m_loopbackReported = false;
    m_lastFrame.clear();
    // Only an opened transport gets into m_transport; pass() relies on this when it takes a set
    // pointer for a usable channel.
    m_transport = std::move(m_opening);
    m_transportLabel = m_transport->label();
    connect(m_transport.get(), &RelayTransport::received, this, &ChannelSession::onReceived);
    connect(m_transport.get(), &RelayTransport::receiveEnded, this,
            &ChannelSession::onReceiveEnded);
    // Opening counts as a write, so the first keepalive is due one full interval later.
    m_lastWriteAtMs = m_time.nowMs();
    const bool backup = index > 0;
    const QString suffix = backup ? ChannelSessionTexts::backupSuffix() : QString();
    appLogger().info(ChannelSessionTexts::channelOpenedLog().arg(m_transportLabel) + suffix);
    log(ChannelSessionTexts::channelOpened() + suffix);
    // The failures go on counting: a receiver that takes connections but acknowledges nothing
    // backs off like one that refuses them.
    publish([backup](ChannelStatus& s) {
        s.connected = true;
        s.onBackup = backup;
        s.lastError.reset();
    });
    if (m_transport->receiveHasEnded()) {
        transportEnded();
        return;
    }
    schedulePass();
}

void ChannelSession::sendKeepalive()
{
    const std::optional<QByteArray> frame = m_codec->keepaliveFrame();
    if (!m_transport || !frame || frame->isEmpty()) {
        // With no frame to send the time is still stamped. Otherwise the keepalive would stay due
        // and an idle loop would come straight back here without a pause.
        m_lastWriteAtMs = m_time.nowMs();
        schedulePass();
        return;
    }
    m_phase = Phase::writing;
    // Set before the write, because the reply can arrive before the write is reported as done.
    // onReceived() then clears the flag, and the callback below sees that no wait is needed.
    m_inKeepaliveWindow = m_setup.waitForAck;
    const QByteArray bytes = *frame;
    whenSettled(m_transport->write(bytes), [this, bytes](const std::optional<QString>& error) {
        if (error) {
            m_inKeepaliveWindow = false;
            appLogger().warning(QStringLiteral("Пинг не ушёл в канал: ") + *error);
            const QString text = ChannelSessionTexts::keepaliveNotSent().arg(*error);
            log(text, true);
            publish([&text](ChannelStatus& s) { s.lastError = text; });
            // This does not add to m_failures. The next pass reconnects, and if no address
            // answers, that is what counts and backs off.
            closeTransport();
            schedulePass();
            return;
        }
        m_lastWriteAtMs = m_time.nowMs();
        const QString shown = formatFrameHex(bytes);
        log(ChannelSessionTexts::keepaliveSent().arg(shown));
        appLogger().info(QStringLiteral("→ ") + logPrefix() + QStringLiteral(" пинг канала: ") +
                         shown);
        const QDateTime at = m_time.now();
        publish([&at](ChannelStatus& s) { s.lastKeepaliveAt = at; });
        if (!m_running || !m_inKeepaliveWindow) {
            schedulePass();
            return;
        }
        // Events are held back until the reply comes or the time is up, so that the keepalive's
        // reply is not taken for an event's.
        waitFor(m_setup.ackTimeout.count(), Phase::keepaliveWindow);
    });
}

// Reached by the reply and by the time-out alike: a keepalive left unanswered is not a failure.
void ChannelSession::endKeepaliveWindow()
{
    m_inKeepaliveWindow = false;
    schedulePass();
}

void ChannelSession::sendTest()
{
    // Cleared before sending, so a request that comes while this test is under way gets a test of
    // its own.
    m_testRequested = false;
    std::optional<int> sequence;
    if (m_codec->numbersFrames()) {
        try {
            // A test is not a record of the queue, so it takes a number directly, where an event
            // asks for the number of its record.
            sequence = m_queue->takeSequence();
        } catch (const SpoolException& failure) {
            numberNotKept(failure);
            return;
        }
    }
    sendEvent(m_setup.testEventFactory(), sequence, [this](Outcome outcome) {
        if (!m_running) {
            finishLoop();
            return;
        }
        if (outcome != Outcome::delivered) {
            // The time of the last test stays as it was, so a timed test remains due and comes
            // again when the queue is empty. A test that was only asked for is not repeated.
            m_testYieldsToQueue = true;
            fail();
            return;
        }
        m_lastTestAtMs = m_time.nowMs();
        m_failures = 0;
        m_testYieldsToQueue = false;
        const QDateTime at = m_time.now();
        publish([&at](ChannelStatus& s) {
            ++s.testsPassed;
            s.failures = 0;
            s.lastTestAt = at;
            s.lastError.reset();
        });
        schedulePass();
    });
}

void ChannelSession::sendQueued()
{
    const QList<SpooledEvent> records = m_queue->read(1);
    if (records.isEmpty()) {
        // Sleeps until the nearest deadline: with a test due in 3000 ms and a keepalive in 1200 ms
        // it waits 1200 ms.
        qint64 delay = kIdleWaitMs;
        if (const std::optional<qint64> toTest = msToTest())
            delay = std::min(delay, *toTest);
        if (const std::optional<qint64> toKeepalive = msToKeepalive())
            delay = std::min(delay, *toKeepalive);
        if (delay <= 0)
            schedulePass();
        else
            waitFor(delay, Phase::idle);
        return;
    }
    SpooledEvent record = records.first();
    // Attempts and refusals belong to one record and start again when another one is first in the
    // queue.
    if (record.recordId != m_currentRecordId) {
        m_currentRecordId = record.recordId;
        m_attempts = 0;
        m_refusals = 0;
    }
    std::optional<int> sequence;
    if (m_codec->numbersFrames()) {
        try {
            sequence = m_queue->sequenceFor(record);
        } catch (const SpoolException& failure) {
            numberNotKept(failure);
            return;
        }
    }
    // Counted only after the number is secured, so trouble with the spool does not show as an
    // attempt to deliver.
    ++m_attempts;
    sendEvent(record.event, sequence, [this, record](Outcome outcome) {
        if (outcome == Outcome::delivered) {
            // Delivered, also when a stop came meanwhile: the receiver has it, so it must not be
            // sent again.
            if (m_hooks.onDelivered) {
                // With a hook the session does not delete the record itself. It passes on a
                // callback that does, which holds the folder and the id by value and so works even
                // after the session is gone.
                m_queue->release(record);
                // Without acknowledgements there is no time to report, since delivered then means
                // no more than written.
                m_hooks.onDelivered(record.event, m_attempts,
                                    m_setup.waitForAck ? std::optional(m_time.now()) : std::nullopt,
                                    [folder = m_queue->directory(), id = record.recordId] {
                                        spool::removeRecord(folder, id);
                                    });
            } else {
                m_queue->remove(record);
            }
            m_currentRecordId.reset();
            m_failures = 0;
            m_refusals = 0;
            const QDateTime at = m_time.now();
            publish([this, &at](ChannelStatus& s) {
                ++s.sent;
                s.queueSize = m_queue->count();
                s.failures = 0;
                s.lastSentAt = at;
                s.lastError.reset();
            });
        }
        if (!m_running) {
            finishLoop();
            return;
        }
        if (outcome == Outcome::delivered) {
            schedulePass();
            return;
        }
        // The count grows only on a refusal, because the second condition is not evaluated for
        // other outcomes.
        if (outcome == Outcome::refused && ++m_refusals >= refusalsBeforeSetAside) {
            // endReplyWait() published this text just before it reported the refusal, so lastError
            // still holds the reason. Without a hook, or when the hook returns false, the event
            // stays in the queue and is tried again after a back-off.
            const QString reason = m_status.lastError.value_or(QString());
            // The receiver answers, so the link is sound: the queue goes on at once.
            if (m_hooks.onRefused && m_hooks.onRefused(record.event, m_attempts, reason)) {
                // Removed only after the hook has taken the event over; the other order could lose
                // it.
                m_queue->remove(record);
                log(ChannelSessionTexts::eventSetAside()
                        .arg(record.event.toString())
                        .arg(m_refusals),
                    true);
                appLogger().warning(QStringLiteral("Получатель ") + logPrefix() +
                                    QStringLiteral(" отклонил событие ") + record.event.toString() +
                                    QStringLiteral(" ") + QString::number(m_refusals) +
                                    QStringLiteral(" раз подряд — убрано в отчёты о доставке"));
                m_currentRecordId.reset();
                m_refusals = 0;
                m_failures = 0;
                publish([this](ChannelStatus& s) {
                    s.queueSize = m_queue->count();
                    s.failures = 0;
                });
                schedulePass();
                return;
            }
        }
        // After a refusal the connection is still open and is used again; after a write error or a
        // time-out it is already closed, and the next pass opens a new one.
        fail();
    });
}

// Nothing goes out under a number the spool does not hold: after a restart it could be given
// to another event, which the receiver would then drop as a repeat.
void ChannelSession::numberNotKept(const SpoolException& failure)
{
    appLogger().warning(QStringLiteral("Номер кадра не сохранён, событие не отправлено: ") +
                        failure.error());
    const QString text = failure.message();
    log(text, true);
    publish([&text](ChannelStatus& s) { s.lastError = text; });
    // The event keeps its place and is tried again after the back-off. The connection is left
    // alone, since the trouble is on this side.
    fail();
}

// The result comes through done: at once when there is no transport, otherwise after the write
// and, where one is wanted, the reply.
void ChannelSession::sendEvent(const CmsEvent& event, std::optional<int> sequence,
                               std::function<void(Outcome)> done)
{
    if (!m_transport) {
        done(Outcome::failed);
        return;
    }
    const QByteArray frame =
        sequence ? m_codec->encodeNumbered(event, *sequence) : m_codec->encode(event);
    // A reply left over from an earlier frame must not acknowledge this one.
    m_replies.clear();
    if (m_strayBytes > 0) {
        const int stray = std::exchange(m_strayBytes, 0);
        publish([stray](ChannelStatus& s) { s.unexpectedBytes += stray; });
    }
    m_lastFrame = frame;
    // Set before the write, since a fast receiver can answer before the write is reported as done.
    // Such a reply is kept in m_replies until beginReplyWait() looks there.
    m_awaitingReply = m_setup.waitForAck;
    // Keeps its own copy of the event, because the caller's can be a temporary that is gone when
    // the write ends.
    m_sending = Sending{event, frame, std::move(done)};
    m_phase = Phase::writing;
    whenSettled(m_transport->write(frame), [this](const std::optional<QString>& error) {
        if (error)
            onWriteFailed(*error);
        else
            onWritten();
    });
}

void ChannelSession::onWriteFailed(const QString& error)
{
    m_awaitingReply = false;
    appLogger().warning(QStringLiteral("Не удалось записать событие в канал: ") + error);
    const QString text = ChannelSessionTexts::sendError().arg(error);
    log(text, true);
    publish([&text](ChannelStatus& s) { s.lastError = text; });
    // Closed before the outcome is reported, so the pass after the back-off finds no transport and
    // connects anew.
    closeTransport();
    finishSending(Outcome::failed);
}

void ChannelSession::onWritten()
{
    // An event counts as traffic, so it puts off the next keepalive by a full interval.
    m_lastWriteAtMs = m_time.nowMs();
    const CmsEvent& event = m_sending->event;
    const QString shown = formatFrameHex(m_sending->frame);
    log(QStringLiteral("→ ") + shown);
    appLogger().info(QStringLiteral("→ ") + logPrefix() + u' ' + event.qualifiedCode() +
                     QStringLiteral(" объект ") + event.objectNumber + QStringLiteral(" раздел ") +
                     QString::number(event.partition) + QStringLiteral(" шлейф ") +
                     QString::number(event.zone) +
                     (event.linkTest ? QStringLiteral(" (тест канала)") : QString()) +
                     QStringLiteral(": ") + shown);
    if (!m_setup.waitForAck) {
        finishSending(Outcome::delivered);
        return;
    }
    beginReplyWait();
}

void ChannelSession::beginReplyWait()
{
    m_phase = Phase::awaitingReply;
    if (!m_running) {
        endReplyWait(std::nullopt);
        return;
    }
    // The reply came in while the write was still being reported.
    if (!m_replies.isEmpty()) {
        endReplyWait(m_replies.takeFirst());
        return;
    }
    // A closed transport does not end the wait: a reply cannot come, but the time-out is what
    // says so, the same way for every cause.
    waitFor(m_setup.ackTimeout.count(), Phase::awaitingReply);
}

// Ends the wait for one frame, with none standing for a time-out or a stop.
void ChannelSession::endReplyWait(std::optional<ReplyKind> reply)
{
    // Cancels the time-out and any queued look at the replies, which could otherwise end the wait
    // of the next frame.
    abandonPendingSteps();
    m_awaitingReply = false;
    if (reply == ReplyKind::ack) {
        log(ChannelSessionTexts::acknowledged());
        finishSending(Outcome::delivered);
        return;
    }
    if (reply == ReplyKind::nak) {
        log(ChannelSessionTexts::frameRejected(), true);
        const QString text = ChannelSessionTexts::eventRejected().arg(m_sending->event.toString());
        publish([&text](ChannelStatus& s) { s.lastError = text; });
        finishSending(Outcome::refused);
        return;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(m_setup.ackTimeout).count();
    log(ChannelSessionTexts::noAckReopening().arg(seconds), true);
    publish([](ChannelStatus& s) { s.lastError = ChannelSessionTexts::noAck(); });
    // A late reply on the old connection can no longer reach the session and pass for the reply to
    // another frame. After a refusal there is no such risk, so that branch keeps the connection.
    closeTransport();
    finishSending(Outcome::failed);
}

void ChannelSession::finishSending(Outcome outcome)
{
    // Taken out of the member before done() runs, so the callback is not destroyed under itself if
    // it changes m_sending.
    std::optional<Sending> sending = std::exchange(m_sending, std::nullopt);
    // With this phase a wake() from inside done(), for example from a hook that enqueues an event,
    // does nothing; done() itself decides how the loop goes on.
    m_phase = Phase::deciding;
    if (sending && sending->done)
        sending->done(outcome);
}

// The count lasts across reconnections and goes back to zero on a delivery or when an event is set
// aside. A third failure in that time waits 15 seconds.
void ChannelSession::fail()
{
    ++m_failures;
    const int failures = m_failures;
    publish([failures](ChannelStatus& s) { s.failures = failures; });
    if (!m_running) {
        finishLoop();
        return;
    }
    waitFor(backoffAfter(failures).count(), Phase::backingOff);
}

// There is one wait at a time: a new one gives up the one before. When it runs out, the phase
// decides what that means.
void ChannelSession::waitFor(qint64 delayMs, Phase phase)
{
    abandonPendingSteps();
    m_phase = phase;
    QPointer<ChannelSession> self(this);
    // Read after abandonPendingSteps() has raised it, so this timer carries the current number.
    const quint64 step = m_step;
    m_timer = m_time.startOneShot(int(std::max<qint64>(delayMs, 0)), [self, step] {
        if (!self || self->m_step != step)
            return;
        // Posted and not run here, because the steps reset m_timer, which would destroy the timer
        // inside its own callback.
        self->post([self] {
            switch (self->m_phase) {
            case Phase::awaitingReply:
                self->endReplyWait(std::nullopt);
                break;
            case Phase::keepaliveWindow:
                self->endKeepaliveWindow();
                break;
            default:
                self->wake();
                break;
            }
        });
    });
}

// Acts only in the two phases where the loop merely sleeps; elsewhere the step under way goes on
// by itself. A new event or a requested test therefore cuts a back-off short.
void ChannelSession::wake()
{
    if (m_phase != Phase::idle && m_phase != Phase::backingOff)
        return;
    abandonPendingSteps();
    schedulePass();
}

// The one way into the stopped phase. It does nothing while m_running is set, so a stop has to
// clear that first.
void ChannelSession::finishLoop()
{
    if (m_running)
        return;
    abandonPendingSteps();
    m_phase = Phase::stopped;
    m_sending.reset();
    m_inKeepaliveWindow = false;
    dropOpening();
    closeTransport();
    // The status is replaced whole, so the counters start again with the next start().
    m_status = ChannelStatus::idle();
    Q_EMIT statusChanged(m_status);
    // Comes last, so whoever waited for the stop finds the transport closed and the status
    // settled.
    for (const auto& promise : std::exchange(m_stopWaiters, {}))
        promise->finish();
}

// --- Steps that wait --------------------------------------------------------------------------

void ChannelSession::post(std::function<void()> step)
{
    // The step runs from the event loop, and only if no step was given up in the meantime.
    QPointer<ChannelSession> self(this);
    const quint64 token = m_step;
    QMetaObject::invokeMethod(
        this,
        [self, token, step = std::move(step)] {
            if (self && self->m_step == token)
                step();
        },
        Qt::QueuedConnection);
}

// Calls the step with none on success and with a text on failure. The call is queued to the
// session's thread even if the future is already finished or finishes on another thread, so a step
// never runs inside the caller.
void ChannelSession::whenSettled(QFuture<void> future,
                                 std::function<void(const std::optional<QString>& error)> step)
{
    QPointer<ChannelSession> self(this);
    const quint64 token = m_step;
    auto deliver = [self, token, step](std::optional<QString> error) {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self,
            [self, token, step, error] {
                if (self && self->m_step == token)
                    step(error);
            },
            Qt::QueuedConnection);
    };
    future
        .then([deliver](QFuture<void> done) {
            std::optional<QString> error;
            try {
                // Does not block, since the future has finished by now; it is called to throw
                // again the exception the future carries.
                done.waitForFinished();
            } catch (const Failure& e) {
                error = e.message().isEmpty() ? e.toString() : e.message();
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            deliver(error);
        })
        .onCanceled([deliver] { deliver(RelayTransportTexts::channelClosed()); });
}

void ChannelSession::abandonPendingSteps()
{
    // Callbacks from post(), whenSettled() and the timer compare their number with this one and
    // drop out when it has moved on. The result of a write in flight is lost with them, so this
    // must not be called while that result is still needed.
    ++m_step;
    m_timer.reset();
}

// --- The transport --------------------------------------------------------------------------

void ChannelSession::onReceived(const QByteArray& chunk)
{
    // Ignores data from a transport that is no longer the current one.
    if (sender() != m_transport.get())
        return;
    log(QStringLiteral("← ") + formatFrameHex(chunk));
    // A line that echoes is noticed when a chunk begins with the last event frame. It is reported
    // once per connection, and the chunk is still read for replies.
    if (!m_loopbackReported && !m_lastFrame.isEmpty() && chunk.startsWith(m_lastFrame)) {
        m_loopbackReported = true;
        log(kLoopbackLine, true);
    }
    if (m_awaitingReply) {
        const QList<ReplyKind> replies = m_codec->parseReplies(chunk);
        if (replies.isEmpty())
            return;
        m_replies.append(replies);
        // During the write the reply simply stays in the list. During the wait it is handled by a
        // posted step, since ending the wait can close the transport whose signal is running now.
        if (m_phase == Phase::awaitingReply)
            post([this] {
                if (m_phase == Phase::awaitingReply && !m_replies.isEmpty())
                    endReplyWait(m_replies.takeFirst());
            });
        return;
    }
    if (m_inKeepaliveWindow) {
        // The keepalive's own reply: it closes the window and is nobody's acknowledgement.
        if (!m_codec->parseReplies(chunk).isEmpty()) {
            m_inKeepaliveWindow = false;
            // If the keepalive is still being written, the cleared flag is enough: the callback of
            // the write sees it and skips the wait.
            if (m_phase == Phase::keepaliveWindow)
                post([this] { endKeepaliveWindow(); });
        }
        return;
    }
    // Bytes that nobody waited for; sendEvent() adds them to the status before the next frame.
    m_strayBytes += int(chunk.size());
}

void ChannelSession::onReceiveEnded()
{
    if (m_transport && sender() == m_transport.get())
        transportEnded();
}

void ChannelSession::transportEnded()
{
    appLogger().warning(QStringLiteral("Канал в сторонний пульт закрыт с той стороны: ") +
                        m_transportLabel);
    // Said in the status too: a link that is on and down shows why until it is up again.
    const QString reason = RelayTransportTexts::channelClosed();
    log(reason, true);
    publish([&reason](ChannelStatus& s) {
        s.connected = false;
        s.lastError = reason;
    });
    closeTransport();
}

void ChannelSession::closeTransport()
{
    if (m_transport) {
        // Released later: this may run inside one of the transport's own signals.
        RelayTransport* transport = m_transport.release();
        // Disconnected first, so closing does not come back here as receiveEnded.
        transport->disconnect(this);
        transport->close();
        transport->deleteLater();
    }
    m_replies.clear();
    if (m_status.connected)
        publish([](ChannelStatus& s) {
            s.connected = false;
            s.onBackup = false;
        });
}

void ChannelSession::dropOpening()
{
    if (!m_opening)
        return;
    // Taken out of the member before close(), so nothing called from there finds the dropped
    // transport.
    RelayTransport* opening = m_opening.release();
    opening->close();
    opening->deleteLater();
}

// --- Helpers --------------------------------------------------------------------------------

std::optional<qint64> ChannelSession::msToKeepalive() const
{
    if (!m_setup.keepaliveInterval)
        return std::nullopt;
    if (!m_lastWriteAtMs)
        return 0;
    // None means that keepalives are off, and 0 that one is due. With the last write at 10000 and
    // an interval of 60000, the time 55000 leaves 15000, while at 80000 the negative rest becomes
    // 0.
    return std::max<qint64>(0,
                            *m_lastWriteAtMs + m_setup.keepaliveInterval->count() - m_time.nowMs());
}

std::optional<qint64> ChannelSession::msToTest() const
{
    if (!m_setup.testInterval || !m_setup.testEventFactory)
        return std::nullopt;
    // With no successful test so far one is due at once, so a channel with timed tests begins with
    // a test.
    if (!m_lastTestAtMs)
        return 0;
    return std::max<qint64>(0, *m_lastTestAtMs + m_setup.testInterval->count() - m_time.nowMs());
}

bool ChannelSession::keepaliveDue() const
{
    const std::optional<qint64> left = msToKeepalive();
    return left && *left == 0;
}

bool ChannelSession::testDue() const
{
    // A request needs no interval: it works even where timed tests are off.
    if (m_testRequested)
        return true;
    const std::optional<qint64> left = msToTest();
    return left && *left == 0;
}

// Gives "[name · label]", or just the one that is known, or nothing when both are empty.
QString ChannelSession::logPrefix() const
{
    const QString& name = m_setup.name;
    const QString& label = m_transportLabel;
    if (!name.isEmpty() && !label.isEmpty())
        return u'[' + name + QStringLiteral(" · ") + label + u']';
    if (!name.isEmpty() || !label.isEmpty())
        return u'[' + (name.isEmpty() ? label : name) + u']';
    return {};
}

void ChannelSession::log(const QString& text, bool error)
{
    if (m_hooks.onLog)
        m_hooks.onLog(text, error);
}

// The change is made on a copy and announced only if something differs, so callers can publish
// freely. It runs before this returns, which is why the callers' lambdas may capture locals by
// reference.
void ChannelSession::publish(const std::function<void(ChannelStatus&)>& change)
{
    ChannelStatus next = m_status;
    change(next);
    if (next == m_status)
        return;
    m_status = std::move(next);
    Q_EMIT statusChanged(m_status);
}

} // namespace zt
