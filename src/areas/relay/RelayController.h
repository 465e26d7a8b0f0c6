#pragma once

#include "app/state/Provider.h"
#include "areas/relay/RelayState.h"
#include "areas/relay/api/ServerReceiver.h"
#include "areas/relay/engine/EngineAccess.h"
#include "areas/relay/store/ObjectMappingStore.h"
#include "areas/relay/store/ReceiverCodeTableStore.h"
#include "areas/relay/store/RegisteredObjectsStore.h"
#include "areas/relay/translation/CidSuggestion.h"

#include <QtCore/QDateTime>
#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

namespace zt {

class CodeRules;
class EngineSteps;
class EventRouter;
class ExchangeLog;
class ReceiverChannels;
class ServerSync;
class TimeSource;

// The forwarding engine: it owns the published state that every forwarding screen watches and
// the live link to each started receiver (its channel session, queue and report log). Nothing
// of it runs before its provider is first read; it then starts every enabled receiver at once.
//
// It is the notifier and the face of the engine; the work is done by its parts (engine/): the
// receivers' channels, the routing of journal entries, the code rules, the server
// synchronisation and the exchange log, which it builds with its first state.
//
// Everything runs on the event loop. Operations that wait for a channel to stop answer a future.
// Once the controller is disposed they stop where they are, since the stores and the scope
// behind them may be gone; a future whose controller is destroyed first fails with OwnerGone.
class RelayController : public Notifier<RelayState>, private EngineAccess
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
    // One journal entry to every receiver: translated for each, queued where its channel runs,
    // and one feed entry that says what became of it for each. The records of the entries of
    // one turn of the event loop are made durable by one sync, and only then is the state
    // replaced, once for all of them, channel statuses and code counts included. With no
    // receivers it is dropped.
    virtual void routeEvent(const QJsonObject& payload);
    // Counts the code once more among the codes routing has seen, and stores the counts.
    void recordObservedCode(const QString& code);

    // What the channel of the receiver last said of itself.
    void setChannelStatus(const QString& receiverId, const ChannelStatus& status);
    // One line of the exchange log (see ExchangeLog).
    void logExchange(const QString& receiverName, const QString& text, bool error);
    void pushRelayFeedEntry(const RelayFeedEntry& entry);
    // Marks every routing of the event to the receiver as delivered at the given time, or now.
    void markDelivered(const QString& receiverId, const QString& eventId,
                       const std::optional<QDateTime>& at);
    void selectReceiver(const std::optional<QString>& receiverId);

    // --- The diagnostics ----------------------------------------------------------------------
    // The feed shows events outside the Contact ID table too, or only those of the table.
    void setShowAllFeedEvents(bool showAll);
    // Empties the exchange log at once, the engine's buffer and a publication under way with it.
    void clearExchangeLog();

    // --- The receivers' channels (see ReceiverChannels) -------------------------------------
    void startReceiver(const ReceiverConfig& receiver);
    QFuture<void> stopReceiver(const QString& receiverId);
    // One channel after another; also when the controller is disposed.
    QFuture<void> stopAllReceivers();
    bool hasRunningChannel(const QString& receiverId) const;
    // The receiver's link test goes out next, when it has one and its channel runs.
    void testChannelNow(const QString& receiverId);
    int queuedEventCount(const QString& receiverId) const;
    // Queues an event made by hand to a running channel and, once the turn's commit has made it
    // durable, shows it in the feed and settles; nothing when the channel does not run. Fails
    // when the queue cannot take it or the commit fails, and the feed then stays.
    QFuture<void> sendTestEvent(const QString& receiverId, const QString& objectNumber, int code,
                                bool restore, int partition, int zone);

    // --- The receiver list -------------------------------------------------------------------
    // Appends the receiver, selects it, stores the list and starts it when it can run.
    QFuture<void> addReceiver(const ReceiverConfig& receiver);
    // Stores the change, then starts the channel or stops it and shows it idle.
    QFuture<void> setReceiverEnabled(const QString& receiverId, bool enabled);
    // Replaces the receiver of the same id and restarts its channel with the new settings; its
    // queued events stay and go out over them. An id that is not in the list changes nothing.
    QFuture<void> saveEditedReceiver(const ReceiverConfig& receiver);
    // Stops the receiver, forgets it and its settings, and removes its queue and reports.
    QFuture<void> deleteReceiver(const QString& receiverId);

    // --- One object at the receivers ---------------------------------------------------------
    // The number the receiver knows the object by (its keys) in the partition (none for a
    // whole hub): the object's local entries of that partition go, and a number that is not
    // empty after trimming comes in once under each key. The server's mapping stays as it is.
    void setObjectNumberAtReceiver(const QStringList& keys, const QString& number,
                                   std::optional<int> partition, const QString& receiverId);
    // Registers the object for the receiver, in place of any registered object that shares a
    // key with it, or takes every such object off.
    void setObjectRegistered(const RegisteredObject& object, const QString& receiverId,
                             bool registered);

    // The receiver's own stores over the preferences.
    ReceiverCodeTableStore codeTableStoreFor(const QString& receiverId) const;
    ObjectMappingStore objectMappingStoreFor(const QString& receiverId, bool local) const;
    RegisteredObjectsStore registeredObjectsStoreFor(const QString& receiverId) const;

    // --- Code rules and the event-code catalogue (see CodeRules) ----------------------------
    QFuture<void> saveCodeTable(const QString& receiverId, const ReceiverCodeTable& table);
    QFuture<void> setCodeRule(const QString& receiverId, const QString& eventCode,
                              const CidCodeRule& rule);
    QFuture<void> resetCodeRule(const QString& receiverId, const QString& eventCode);
    QFuture<void> setFallbackRule(const QString& receiverId,
                                  const std::optional<CidCodeRule>& rule);
    std::optional<CidSuggestion> ruleSuggestionFor(const QString& receiverId,
                                                   const QString& eventCode) const;
    QStringList codesWithoutRule(const QString& receiverId) const;
    QFuture<void> acceptSuggestion(const QString& receiverId, const QString& eventCode);
    QFuture<void> acceptAllSuggestions(const QString& receiverId);
    QFuture<void> refreshCodeCatalogue();

    // --- Server synchronisation (see ServerSync) ---------------------------------------------
    // A subclass may take over the load, the save of one receiver, the upload and the
    // heartbeat: the engine itself calls them through here.
    virtual QFuture<void> loadServerConfig(bool allowRetry = true);
    QFuture<void> pushPendingReceivers();
    virtual QFuture<void> saveReceiverOnServer(const ReceiverConfig& receiver);
    QFuture<void> deleteReceiverOnServer(const QString& receiverId);
    void rememberServerId(const QString& receiverId, const QString& serverId);
    QFuture<void> loadObjectMappings(const QList<ReceiverConfig>& receivers);
    QFuture<void> applyServerReceivers(const QList<ServerReceiver>& receivers);
    virtual QFuture<void> uploadDeliveryReports();
    virtual QFuture<void> sendHeartbeat();

protected:
    RelayState build() override;

private:
    void publish(RelayState next) override;
    Ref& scope() const override;
    EngineAccess& access() { return *this; }

    void runScheduledStart(const QString& receiverId);
    // The starts the build left for later, now: the journal entry that creates the engine must
    // find the channels it is routed to running, or it would never be forwarded.
    void runScheduledStarts();
    QString receiverNameById(const QString& receiverId) const;
    void saveReceiverList(const QList<ReceiverConfig>& receivers);

    // Declared first so that it goes last: sessions and transports keep using it to the end.
    std::shared_ptr<TimeSource> m_time;
    // False once the destructor has begun: late continuations of stopping channels check it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // The parts, made by the build; the channels go first when the controller ends.
    std::unique_ptr<EngineSteps> m_steps;
    std::unique_ptr<ExchangeLog> m_exchangeLog;
    std::unique_ptr<ReceiverChannels> m_channels;
    std::unique_ptr<EventRouter> m_router;
    std::unique_ptr<ServerSync> m_sync;
    std::unique_ptr<CodeRules> m_rules;
    // Receivers the build will start on the next turn of the event loop.
    QSet<QString> m_scheduledStarts;
};

extern const NotifierProvider<RelayController> relayControllerProvider;

} // namespace zt
