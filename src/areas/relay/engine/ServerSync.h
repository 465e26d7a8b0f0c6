#pragma once

#include "areas/relay/api/RelayMachine.h"
#include "areas/relay/api/ServerReceiver.h"
#include "areas/relay/engine/EngineSteps.h"
#include "areas/relay/model/ObjectMappingEntry.h"
#include "areas/relay/model/ReceiverConfig.h"

#include <QtCore/QFuture>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <exception>
#include <memory>
#include <optional>

namespace zt {

class EngineAccess;
class ReceiverChannels;
class RelayApi;
class RelayController;
class RepeatingTimer;
class TimeSource;
struct RelayServerConfig;

// The forwarding engine's side of the server: the workstation's registration, the server's
// configuration (which, while the server manages this workstation, replaces the local
// receivers), the receivers saved and deleted there, their object mappings, and every
// RelayController::serverTickMs the delivery upload and the heartbeat. No failure here stops
// forwarding, and none of its futures fails while the engine lives: a failure ends in the log
// and in a notice of the state.
//
// The steps that a subclass of the controller may take over (the load, the save of one
// receiver, the upload, the heartbeat) are called through the controller.
class ServerSync
{
public:
    // The ticks start here and come one interval later; alive turns false when the
    // controller's destructor begins. The server ids are the ones stored by an earlier run.
    ServerSync(RelayController& engine, EngineAccess& access, const ReceiverChannels& channels,
               TimeSource& time, std::shared_ptr<bool> alive, QMap<QString, QString> serverIds);
    ~ServerSync();

    // The ticks end with the engine.
    void stopTicking();
    // Whether the server holds the receiver's settings.
    bool holdsSettingsOf(const QString& receiverId) const;

    // Loads the configuration; a workstation the server does not know registers first, once,
    // when allowRetry. Does nothing while a load runs.
    QFuture<void> loadConfig(bool allowRetry);
    // Saves every receiver whose save has not succeeded yet, one after another.
    QFuture<void> pushPendingReceivers();
    // Saves the receiver on the server; it stays pending until that succeeds.
    QFuture<void> saveReceiver(const ReceiverConfig& receiver);
    // Deletes a receiver that was saved on the server; one never saved sends nothing.
    QFuture<void> deleteReceiver(const QString& receiverId);
    void rememberServerId(const QString& receiverId, const QString& serverId);
    // Fetches and stores each receiver's object mapping; one that fails keeps what it had.
    QFuture<void> loadObjectMappings(const QList<ReceiverConfig>& receivers);
    // The server's receivers replace the local ones. A receiver the server no longer lists is
    // stopped; one that is new or changed (in its local JSON form) is restarted; one whose
    // local edit has not reached the server yet stays as it is here. The server's form does not
    // carry the keepalive and the Sur-Gard framing, which stay as this machine set them.
    QFuture<void> applyServerReceivers(const QList<ServerReceiver>& receivers);
    // Both only while the server manages this workstation. An upload does not start while the
    // previous one is still on its way, so no report goes up twice.
    QFuture<void> uploadDeliveryReports();
    QFuture<void> sendHeartbeat();

private:
    // The configuration as read: the server's receivers when it manages them, else the
    // mappings of the local ones; then the state, and the pending saves.
    QFuture<void> takeServerConfig(const RelayServerConfig& config, const QString& machineId,
                                   bool allowRetry);
    QFuture<void> configLoadFailed(std::exception_ptr error, const QString& machineId,
                                   bool allowRetry);
    QFuture<bool> registerWorkstation(const QString& machineId);
    // One save of the receiver on the server, as saveReceiver() lets it go.
    QFuture<void> sendReceiver(const ReceiverConfig& receiver);
    QFuture<RelayMachine> ensureMachineRegistered();
    RelayApi& relayApi();

    RelayController& m_engine;
    EngineAccess& m_access;
    const ReceiverChannels& m_channels;
    std::shared_ptr<bool> m_alive;
    EngineSteps m_steps;
    // Local receiver id → the receiver's id on the server.
    QMap<QString, QString> m_serverIds;
    // The registered machine of this run, once a save needed it.
    std::optional<RelayMachine> m_machine;
    // The last save of each receiver still on its way; the ticket tells a later one from it.
    struct Saving
    {
        quint64 ticket = 0;
        QFuture<void> future;
    };
    QHash<QString, Saving> m_saving;
    quint64 m_saveTickets = 0;
    bool m_uploading = false;
    std::unique_ptr<RepeatingTimer> m_heartbeatTimer;
    std::unique_ptr<RepeatingTimer> m_uploadTimer;
};

} // namespace zt
