#pragma once

#include "areas/relay/model/ChannelStatus.h"
#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/routing/EventRouting.h"

#include <QtCore/QDateTime>
#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaObject>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zt {

class ChannelSession;
class DeliveryReportLog;
class EngineAccess;
class EventSpoolQueue;
class FrameCodec;
class RelayController;
class SpoolTurn;
class TimeSource;
struct CmsEvent;

// The live link to each started receiver: its channel session, its queue and its report log on
// disk. The sessions are children of the controller; what they say of themselves becomes the
// receiver's status in the engine's state, and their deliveries and log lines go back to it.
class ReceiverChannels
{
public:
    // alive turns false when the controller's destructor begins.
    ReceiverChannels(RelayController& engine, EngineAccess& access,
                     std::shared_ptr<TimeSource> time, QString supportFolder,
                     std::shared_ptr<bool> alive);
    // The sessions go first: they call back into the engine and use its time source to the end.
    ~ReceiverChannels();

    // Builds the receiver's channel with its queue and report log and starts it; does nothing
    // when its channel runs or is being started. A start that cannot go on says why in
    // startError, in the receiver's status (lastError) and in the application log. A receiver whose
    // settings the server holds (serverHeld) may not open an address the server could have chosen
    // against this machine: a COM port that is not listed here, a host that is a URL or a path.
    void start(const ReceiverConfig& receiver, bool serverHeld);
    // Ends the receiver's channel. Its last status stays in the state, and its folders on disk
    // stay as they are.
    QFuture<void> stop(const QString& receiverId);
    // One channel after another.
    QFuture<void> stopAll();
    bool isRunning(const QString& receiverId) const;
    void testNow(const QString& receiverId);
    // What waits in the receiver's queue on disk, whether or not its channel runs; 0 when the
    // queue cannot be read.
    int queuedCount(const QString& receiverId) const;
    // The event into the receiver's queue, written now and made durable with everything else
    // handed over in this turn of the event loop (SpoolTurn): queued is what it will be once
    // that commit has succeeded, which whenCommitted() tells. Until then the channel neither
    // counts nor sends it. Throws when the queue cannot take it.
    QueueHandover handOver(const QString& receiverId, const CmsEvent& event);
    // step runs once everything handed over so far is durable or, failing that, deleted again;
    // at once when nothing waits for its commit.
    void whenCommitted(std::function<void(const std::exception_ptr& failure)> step);
    // Removes the receiver's queue and reports from the disk.
    void removeFolders(const QString& receiverId);
    // The report log of each started receiver, by receiver id; held by pointer, so that a
    // receiver stopped meanwhile leaves the list, not its files.
    QList<std::pair<QString, std::shared_ptr<DeliveryReportLog>>> reportLogs() const;

    // From holdStatuses() to releaseStatuses(), what the channels say of themselves is kept
    // instead of published: the newest status of each receiver, for the caller to publish in
    // one new state with whatever else it changes.
    void holdStatuses();
    QMap<QString, ChannelStatus> releaseStatuses();

private:
    struct Channel
    {
        QString receiverId;
        // A child of the controller, deleted once it has stopped.
        ChannelSession* session = nullptr;
        std::shared_ptr<EventSpoolQueue> queue;
        QMetaObject::Connection statusSubscription;
    };

    const Channel* channelFor(const QString& receiverId) const;
    // True when the server chose an address this machine will not open; its status and the
    // log say why.
    bool refusesServerAddress(const ReceiverConfig& receiver);
    // Says why in startError, in the receiver's status (idle, with the reason as its last
    // error) and in the log.
    void failStart(const QString& receiverId, const QString& startError, const QString& logLine);
    // A child of the controller, not yet started.
    ChannelSession* createSession(const ReceiverConfig& receiver, std::unique_ptr<FrameCodec> codec,
                                  std::shared_ptr<EventSpoolQueue> queue,
                                  std::shared_ptr<DeliveryReportLog> reports);
    void statusChanged(const QString& receiverId, const ChannelStatus& status);
    void onDelivered(const ReceiverConfig& receiver, std::shared_ptr<DeliveryReportLog> reports,
                     const CmsEvent& event, int attempts, const std::optional<QDateTime>& at,
                     std::function<void()> removeRecord);
    bool onRefused(const ReceiverConfig& receiver, DeliveryReportLog* reports,
                   const CmsEvent& event, int attempts, const QString& reason);

    RelayController& m_engine;
    EngineAccess& m_access;
    std::shared_ptr<TimeSource> m_time;
    QString m_supportFolder;
    std::shared_ptr<bool> m_alive;
    std::vector<Channel> m_channels;
    // Channels asked to stop and not yet done; the controller still owns them.
    QList<ChannelSession*> m_stopping;
    QMap<QString, std::shared_ptr<DeliveryReportLog>> m_reportLogs;
    QSet<QString> m_startingIds;
    // While held, the newest status of each receiver whose channel spoke.
    std::optional<QMap<QString, ChannelStatus>> m_heldStatuses;
    // The commit of this turn's hand-overs; it goes before the queues whose records it holds.
    std::unique_ptr<SpoolTurn> m_turn;
};

} // namespace zt
