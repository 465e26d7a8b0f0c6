#pragma once

#include "areas/relay/model/ChannelStatus.h"
#include "areas/relay/model/CmsEvent.h"
#include "areas/relay/protocols/ReplyKind.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPromise>
#include <QtCore/QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zt {

class EventSpoolQueue;
class FrameCodec;
class PendingTimer;
class RelayTransport;
class SpoolCommit;
class SpoolException;
class TimeSource;

// What a session keeps of its receiver for its whole life.
struct ChannelSessionSetup
{
    using Duration = std::chrono::milliseconds;

    // The receiver's display name, for log lines.
    QString name;
    bool waitForAck = true;
    Duration ackTimeout = std::chrono::seconds(10);
    // None: no keepalive.
    std::optional<Duration> keepaliveInterval;
    // Both set, or neither: the periodic link test.
    std::optional<Duration> testInterval;
    std::function<CmsEvent()> testEventFactory;
};

// What the session tells its owner.
struct ChannelSessionHooks
{
    // An event the receiver took; the time of its acknowledgement, none when it is not asked.
    // Its record no longer counts and is not sent again, but its file stays in the queue's folder
    // until the owner calls removeRecord, once what it keeps of the delivery (the report) is on
    // disk: a crash before then sends the event again instead of forgetting that it went.
    // Without the hook the file goes at once.
    std::function<void(const CmsEvent& event, int attempts, std::optional<QDateTime> at,
                       std::function<void()> removeRecord)>
        onDelivered;
    // An event the receiver keeps refusing: true once it is kept elsewhere (the delivery
    // reports), so that it may leave the queue; false keeps it queued.
    std::function<bool(const CmsEvent& event, int attempts, const QString& reason)> onRefused;
    // One line of the exchange log.
    std::function<void(const QString& text, bool error)> onLog;
};

// The live link to one receiver: it sends the oldest queued event over a transport, waits for
// the receiver's acknowledgement and only then takes the record out of the queue. Around that
// it keeps the link: the primary address and then the backup, keepalives in silence, the
// periodic link test, back-off after failures, and a status after every change.
//
// Everything runs on the event loop of its thread. One loop writes frames, reads the queue and
// removes records; receiving, enqueueing, a test request and stopping only set its fields and
// wake it.
class ChannelSession : public QObject
{
    Q_OBJECT

public:
    using TransportFactory = std::function<std::unique_ptr<RelayTransport>()>;

    // A record refused this many times in a row (its first send and a retry at each step of
    // the back-off) is given up on, so that the alarms behind it are not held for ever.
    static constexpr int refusalsBeforeSetAside = 6;

    // factories: the primary address first, then the backup. The queue must be prepared; the
    // time source must outlive the session.
    ChannelSession(ChannelSessionSetup setup, ChannelSessionHooks hooks,
                   std::shared_ptr<EventSpoolQueue> queue, std::unique_ptr<FrameCodec> codec,
                   QList<TransportFactory> factories, TimeSource& time, QObject* parent = nullptr);
    ~ChannelSession() override;

    void start();
    // Completes once the loop has ended and the transport is closed; the status is then idle.
    QFuture<void> stop();
    bool isRunning() const { return m_running; }

    // False for an event whose id is already queued or was sent lately. Throws SpoolException
    // when the queue cannot be written: the event is then not queued.
    bool enqueue(const CmsEvent& event);
    // The same within commit (EventSpoolQueue::stage): the queue's new size is told and the
    // record sent once the commit has made it durable. Throws SpoolException.
    bool stage(const CmsEvent& event, SpoolCommit& commit);
    // Sends the link test next, when this session has one.
    void requestTest();

    const ChannelStatus& status() const { return m_status; }

    // Backs off this long after this many consecutive failures (1 or more).
    static std::chrono::milliseconds backoffAfter(int failures);

Q_SIGNALS:
    void statusChanged(const ChannelStatus& status);

private:
    enum class Phase
    {
        stopped,
        deciding,
        connecting,
        writing,
        awaitingReply,
        keepaliveWindow,
        idle,
        backingOff,
    };
    enum class Outcome
    {
        delivered,
        refused,
        failed,
    };
    struct Sending
    {
        CmsEvent event;
        QByteArray frame;
        std::function<void(Outcome)> done;
    };

    void schedulePass();
    void pass();
    void connectTo(int index);
    void onOpened(int index);
    void onOpenFailed(int index, const QString& error);
    void sendKeepalive();
    void endKeepaliveWindow();
    void sendTest();
    void sendQueued();
    // sequence: the number the spool keeps for it, for a codec that numbers frames.
    void sendEvent(const CmsEvent& event, std::optional<int> sequence,
                   std::function<void(Outcome)> done);
    void numberNotKept(const SpoolException& failure);
    void onWritten();
    void onWriteFailed(const QString& error);
    void beginReplyWait();
    void endReplyWait(std::optional<ReplyKind> reply);
    void finishSending(Outcome outcome);
    void fail();
    void waitFor(qint64 delayMs, Phase phase);
    void wake();
    void finishLoop();

    // Runs the step on a later turn of the event loop, unless the session moved on meanwhile:
    // a transport's signal or a timer never sees its own sender destroyed under it.
    void post(std::function<void()> step);
    void whenSettled(QFuture<void> future,
                     std::function<void(const std::optional<QString>& error)> step);
    void abandonPendingSteps();

    void onReceived(const QByteArray& chunk);
    void onReceiveEnded();
    void transportEnded();
    void closeTransport();
    void dropOpening();

    bool keepaliveDue() const;
    bool testDue() const;
    std::optional<qint64> msToKeepalive() const;
    std::optional<qint64> msToTest() const;
    QString logPrefix() const;
    void log(const QString& text, bool error = false);
    void publish(const std::function<void(ChannelStatus&)>& change);

    ChannelSessionSetup m_setup;
    ChannelSessionHooks m_hooks;
    std::shared_ptr<EventSpoolQueue> m_queue;
    std::unique_ptr<FrameCodec> m_codec;
    QList<TransportFactory> m_factories;
    TimeSource& m_time;

    bool m_running = false;
    Phase m_phase = Phase::stopped;
    // Moves on whenever a pending step is given up, so that its late completion does nothing.
    quint64 m_step = 0;
    bool m_passQueued = false;
    std::unique_ptr<PendingTimer> m_timer;
    std::unique_ptr<RelayTransport> m_transport;
    // A transport being opened, not yet m_transport.
    std::unique_ptr<RelayTransport> m_opening;
    QString m_transportLabel;
    std::optional<Sending> m_sending;
    QList<ReplyKind> m_replies;
    bool m_awaitingReply = false;
    // After a keepalive, until its reply or the acknowledgement time-out: no event is written
    // meanwhile, so that the keepalive's late reply cannot pass for the event's.
    bool m_inKeepaliveWindow = false;
    int m_strayBytes = 0;
    int m_failures = 0;
    std::optional<QString> m_currentRecordId;
    int m_attempts = 0;
    int m_refusals = 0;
    bool m_testRequested = false;
    // A periodic test failed: until one passes it waits for an empty queue, since a receiver
    // may take events while it refuses tests.
    bool m_testYieldsToQueue = false;
    QByteArray m_lastFrame;
    bool m_loopbackReported = false;
    std::optional<qint64> m_lastWriteAtMs;
    std::optional<qint64> m_lastTestAtMs;
    ChannelStatus m_status;
    QList<std::shared_ptr<QPromise<void>>> m_stopWaiters;
};

} // namespace zt
