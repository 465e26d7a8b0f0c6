#pragma once

#include "app/state/Provider.h"
#include "areas/relay/RelayState.h"
#include "areas/relay/api/RelayMachine.h"
#include "areas/relay/api/ServerReceiver.h"
#include "areas/relay/store/ObjectMappingStore.h"
#include "areas/relay/store/ReceiverCodeTableStore.h"
#include "areas/relay/store/RegisteredObjectsStore.h"
#include "areas/relay/translation/CidSuggestion.h"

#include <QtCore/QDateTime>
#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zt {

class ChannelSession;
class DeliveryReportLog;
class EventSpoolQueue;
class FrameCodec;
struct CmsEvent;
class PendingTimer;
class PreferenceStore;
class RelayApi;
class RepeatingTimer;
class TimeSource;

// The forwarding engine: it owns the published state that every forwarding screen watches and
// the live link to each started receiver (its channel session, queue and report log). Nothing
// of it runs before its provider is first read; it then starts every enabled receiver at once.
//
// Everything runs on the event loop. Operations that wait for a channel to stop answer a future.
// Once the controller is disposed they stop where they are, since the stores and the scope
// behind them may be gone; a future whose controller is destroyed first fails with OwnerGone.
class RelayController : public Notifier<RelayState>
{
public:
    // The source code of an event sent by hand: it goes out like any queued event, but it is
    // no journal entry, so it never reaches the delivery reports.
    static constexpr QLatin1StringView manualProbeSource{"MANUAL_PROBE"};
    static constexpr int exchangeLogPublishMs = 250;
    // The observed codes reach the preferences this long after the first entry that changed
    // them.
    static constexpr int observedSaveDelayMs = 1000;
    // The heartbeat and the delivery upload.
    static constexpr int serverTickMs = 60'000;

    RelayController();
    ~RelayController() override;

    // The service says the forwarding configuration changed, for one workstation (machineId)
    // or for all (none). A change for another workstation is none of ours.
    virtual void onConfigChanged(const std::optional<QString>& machineId);
    // Routing of journal entries (RelayRouting.cpp).
    // One journal entry to every receiver: translated for each, queued where its channel runs,
    // and one feed entry that says what became of it for each. With no receivers it is dropped.
    virtual void routeEvent(const QJsonObject& payload);
    // Counts the code once more among the codes routing has seen, and stores the counts.
    void recordObservedCode(const QString& code);

    // What the channel of the receiver last said of itself.
    void setChannelStatus(const QString& receiverId, const ChannelStatus& status);
    // One line of the exchange log. A line equal to the newest one (same receiver, text and
    // error flag) only counts up; the state follows at most every exchangeLogPublishMs.
    void logExchange(const QString& receiverName, const QString& text, bool error);
    void pushRelayFeedEntry(const RelayFeedEntry& entry);
    // Marks every routing of the event to the receiver as delivered at the given time, or now.
    void markDelivered(const QString& receiverId, const QString& eventId,
                       const std::optional<QDateTime>& at);
    void selectReceiver(const std::optional<QString>& receiverId);

    // Builds the receiver's channel with its queue and report log and starts it; does nothing
    // when its channel runs or is being started. A start that cannot go on says why in
    // startError and in the application log.
    void startReceiver(const ReceiverConfig& receiver);
    // Ends the receiver's channel. Its last status stays in the state, and its folders on disk
    // stay as they are.
    QFuture<void> stopReceiver(const QString& receiverId);
    // One channel after another; also when the controller is disposed.
    QFuture<void> stopAllReceivers();
    bool hasRunningChannel(const QString& receiverId) const;
    // The receiver's link test goes out next, when it has one and its channel runs.
    void testChannelNow(const QString& receiverId);
    // What waits in the receiver's queue on disk, whether or not its channel runs; 0 when the
    // queue cannot be read.
    int queuedEventCount(const QString& receiverId) const;
    // Queues an event made by hand to a running channel and shows it in the feed; nothing when
    // the channel does not run. Fails when the queue cannot take it, and the feed then stays.
    QFuture<void> sendTestEvent(const QString& receiverId, const QString& objectNumber, int code,
                                bool restore, int partition, int zone);

    // Appends the receiver, selects it, stores the list and starts it when it can run.
    QFuture<void> addReceiver(const ReceiverConfig& receiver);
    // Stores the change, then starts the channel or stops it and shows it idle.
    QFuture<void> setReceiverEnabled(const QString& receiverId, bool enabled);
    // Replaces the receiver of the same id and restarts its channel with the new settings; its
    // queued events stay and go out over them. An id that is not in the list changes nothing.
    QFuture<void> saveEditedReceiver(const ReceiverConfig& receiver);
    // Stops the receiver, forgets it and its settings, and removes its queue and reports.
    QFuture<void> deleteReceiver(const QString& receiverId);

    // The receiver's own stores over the preferences.
    ReceiverCodeTableStore codeTableStoreFor(const QString& receiverId) const;
    ObjectMappingStore objectMappingStoreFor(const QString& receiverId, bool local) const;
    RegisteredObjectsStore registeredObjectsStoreFor(const QString& receiverId) const;

    // --- Code rules and the event-code catalogue (RelayCodeRules.cpp) ---
    // A change of a receiver's table is in the state at once, so that two changes in a row build
    // on each other; it is then stored, and the receiver, when it is in the list, is sent to the
    // server with its table as the state then holds it. The futures settle after the push and
    // do not fail: the push reports its own failures in the state.
    QFuture<void> saveCodeTable(const QString& receiverId, const ReceiverCodeTable& table);
    // A rule equal to the code's built-in one removes the override instead.
    QFuture<void> setCodeRule(const QString& receiverId, const QString& eventCode,
                              const CidCodeRule& rule);
    QFuture<void> resetCodeRule(const QString& receiverId, const QString& eventCode);
    // None: events without a rule are not forwarded.
    QFuture<void> setFallbackRule(const QString& receiverId,
                                  const std::optional<CidCodeRule>& rule);
    // None when the code, as written, has a rule in the receiver's table.
    std::optional<CidSuggestion> ruleSuggestionFor(const QString& receiverId,
                                                   const QString& eventCode) const;
    // The known codes, sorted, that have no rule there and for which a rule can be proposed.
    QStringList codesWithoutRule(const QString& receiverId) const;
    // Nothing when the code has meanwhile got a rule.
    QFuture<void> acceptSuggestion(const QString& receiverId, const QString& eventCode);
    // Every proposal at once, in one save and one push.
    QFuture<void> acceptAllSuggestions(const QString& receiverId);
    // Fetches the service's event-code dictionary and stores it as the catalogue. Never fails:
    // catalogueLoading shows it running, startError says why it failed, and the catalogue then
    // stays as it was. A call while one runs joins it.
    QFuture<void> refreshCodeCatalogue();
    // --- Server synchronisation (RelayServerSync.cpp) ----------------------------------------
    // The workstation's registration, the server's configuration (which, while the server
    // manages this workstation, replaces the local receivers), the receivers saved and deleted
    // there, their object mappings, and every 60 s the delivery upload and the heartbeat. No
    // failure here stops forwarding, and none of these futures fails while the controller
    // lives: a failure ends in the log and in a notice of the state.

    // Loads the configuration; a workstation the server does not know registers first, once,
    // when allowRetry. Does nothing while a load runs.
    virtual QFuture<void> loadServerConfig(bool allowRetry = true);
    // Saves every receiver whose save has not succeeded yet, one after another.
    QFuture<void> pushPendingReceivers();
    // Saves the receiver on the server; it stays pending until that succeeds.
    virtual QFuture<void> saveReceiverOnServer(const ReceiverConfig& receiver);
    // Deletes a receiver that was saved on the server; one never saved sends nothing.
    QFuture<void> deleteReceiverOnServer(const QString& receiverId);
    void rememberServerId(const QString& receiverId, const QString& serverId);
    // Fetches and stores each receiver's object mapping; one that fails keeps what it had.
    QFuture<void> loadObjectMappings(const QList<ReceiverConfig>& receivers);
    // The server's receivers replace the local ones; see RelayServerSync.cpp.
    QFuture<void> applyServerReceivers(const QList<ServerReceiver>& receivers);
    // Both only while the server manages this workstation. An upload does not start while the
    // previous one is still on its way, so no report goes up twice.
    virtual QFuture<void> uploadDeliveryReports();
    virtual QFuture<void> sendHeartbeat();

protected:
    RelayState build() override;

private:
    // The configuration as read: the server's receivers when it manages them, else the
    // mappings of the local ones; then the state, and the pending saves.
    QFuture<void> takeServerConfig(const RelayServerConfig& config, const QString& machineId,
                                   bool allowRetry);
    QFuture<void> configLoadFailed(std::exception_ptr error, const QString& machineId,
                                   bool allowRetry);
    QFuture<bool> registerWorkstation(const QString& machineId);
    QFuture<RelayMachine> ensureMachineRegistered();
    // Each step once the one before has settled, whatever its outcome; cut short by disposal.
    QFuture<void> oneAfterAnother(qsizetype count, std::function<QFuture<void>(qsizetype)> step,
                                  qsizetype from = 0);
    // A receiver whose settings the server holds may not open an address the server could have
    // chosen against this machine: a COM port that is not listed here, a host that is a URL or
    // a path. True when it refused to start it (its status and the log say why).
    bool refusesServerAddress(const ReceiverConfig& receiver);
    RelayApi& relayApi();

    struct Channel
    {
        QString receiverId;
        // A child of the controller, deleted once it has stopped.
        ChannelSession* session = nullptr;
        std::shared_ptr<EventSpoolQueue> queue;
        QMetaObject::Connection statusSubscription;
    };

    const Channel* channelFor(const QString& receiverId) const;
    void runScheduledStart(const QString& receiverId);
    void saveObservedCodes();
    // The starts the build left for later, now: the journal entry that creates the engine must
    // find the channels it is routed to running, or it would never be forwarded.
    void runScheduledStarts();
    std::optional<ReceiverConfig> receiverById(const QString& receiverId) const;
    QString receiverNameById(const QString& receiverId) const;
    // A child of the controller, not yet started.
    ChannelSession* createSession(const ReceiverConfig& receiver, std::unique_ptr<FrameCodec> codec,
                                  std::shared_ptr<EventSpoolQueue> queue,
                                  std::shared_ptr<DeliveryReportLog> reports);
    void failStart(const QString& startError, const QString& logLine);
    void onDelivered(const ReceiverConfig& receiver, DeliveryReportLog* reports,
                     const CmsEvent& event, int attempts, const std::optional<QDateTime>& at);
    bool onRefused(const ReceiverConfig& receiver, DeliveryReportLog* reports,
                   const CmsEvent& event, int attempts, const QString& reason);
    void publishExchangeLog();
    void saveReceiverList(const QList<ReceiverConfig>& receivers);
    void removeReceiverFolders(const QString& receiverId);
    // Runs step once previous has settled, whatever its outcome, unless the controller has been
    // disposed meanwhile; the answer settles with step's own future.
    QFuture<void> afterwards(QFuture<void> previous, std::function<QFuture<void>()> step);

    // Declared first so that it goes last: sessions and transports keep using it to the end.
    std::shared_ptr<TimeSource> m_time;
    // False once the destructor has begun: late continuations of stopping channels check it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QString m_supportFolder;
    std::vector<Channel> m_channels;
    // Channels asked to stop and not yet done; the controller still owns them.
    QList<ChannelSession*> m_stopping;
    QMap<QString, std::shared_ptr<DeliveryReportLog>> m_reportLogs;
    QSet<QString> m_startingIds;
    // Receivers the build will start on the next turn of the event loop.
    QSet<QString> m_scheduledStarts;
    // Local receiver id → the receiver's id on the server.
    QMap<QString, QString> m_serverIds;
    // Newest first; the state gets a copy of it.
    QList<ExchangeLogEntry> m_exchangeLog;
    std::unique_ptr<PendingTimer> m_exchangeLogPublish;
    // The save of the observed codes, pending while entries keep coming (RelayRouting.cpp).
    std::unique_ptr<PendingTimer> m_observedSave;
    std::shared_ptr<PreferenceStore> m_preferences;
    bool m_exchangeLogPublishPending = false;
    std::unique_ptr<RepeatingTimer> m_heartbeatTimer;
    std::unique_ptr<RepeatingTimer> m_uploadTimer;
    // The catalogue refresh under way (RelayCodeRules.cpp).
    QFuture<void> m_catalogueRefresh;
    // Server synchronisation: the registered machine of this run, once a save needed it.
    std::optional<RelayMachine> m_machine;
    bool m_uploading = false;
};

extern const NotifierProvider<RelayController> relayControllerProvider;

} // namespace zt
