#pragma once

#include "areas/relay/model/ChannelStatus.h"
#include "areas/relay/model/CidCatalogEntry.h"
#include "areas/relay/model/ExchangeLogEntry.h"
#include "areas/relay/model/ObjectMappingEntry.h"
#include "areas/relay/model/ReceiverCodeTable.h"
#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/model/RegisteredObjects.h"
#include "areas/relay/routing/RelayFeedEntry.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt {

// What the forwarding engine publishes: everything the forwarding screens show. The maps are
// keyed by the receiver's local id.
struct RelayState
{
    // In list order, as stored under "relay.receivers".
    QList<ReceiverConfig> receivers;
    // The receiver the page shows first.
    std::optional<QString> selectedReceiverId;
    // The last status each receiver's channel published; a stopped channel keeps its last one.
    QMap<QString, ChannelStatus> channelStatuses;
    QMap<QString, ReceiverCodeTable> codeTables;
    // Newest first, at most maxFeedEntries.
    QList<RelayFeedEntry> feed;
    // Newest first, at most maxExchangeLogEntries; lags the engine's own buffer by up to a
    // publish interval.
    QList<ExchangeLogEntry> exchangeLog;
    QList<CidCatalogEntry> codeCatalogue;
    // Event code → how often routing has seen it.
    QMap<QString, int> observedCodes;
    // The mapping the server sent, and the one entered on this machine.
    QMap<QString, QList<ObjectMappingEntry>> serverObjectMappings;
    QMap<QString, QList<ObjectMappingEntry>> localObjectMappings;
    QMap<QString, RegisteredObjects> registeredObjects;
    // Receivers whose save to the server is under way or has failed.
    QSet<QString> pendingServerSave;
    // The last failure of a save or delete on the server.
    std::optional<QString> serverSaveNotice;
    // The feed also shows events outside the Contact ID table.
    bool showAllFeedEvents = false;
    bool catalogueLoading = false;
    bool receiverStarting = false;
    // Why the last receiver start failed, or the last catalogue refresh.
    std::optional<QString> startError;
    // The workstation id the server knows this console by; none until a configuration load.
    std::optional<QString> machineId;
    // The server assigns this workstation's receivers.
    bool managedByServer = false;
    bool serverConfigLoading = false;
    std::optional<QString> serverConfigNotice;

    static constexpr int maxFeedEntries = 200;
    static constexpr int maxExchangeLogEntries = 500;

    // The receiver's last status, or the idle status.
    ChannelStatus statusFor(const QString& receiverId) const;
    // The receiver's table, or the empty one.
    const ReceiverCodeTable& codeTableFor(const QString& receiverId) const;
    // The receiver of the list with this id, as it stands.
    std::optional<ReceiverConfig> receiverById(const QString& receiverId) const;

    // The receiver's server mappings followed by its local ones.
    QList<ObjectMappingEntry> objectMappingsFor(const QString& receiverId) const;
    QList<ObjectMappingEntry> localObjectMappingsFor(const QString& receiverId) const;
    RegisteredObjects registeredObjectsFor(const QString& receiverId) const;
    // The number the receiver gets for the object known by these keys in this partition (none
    // for a whole hub): the entry whose hub id, trimmed and lower-cased, is one of the keys and
    // whose partition is this one. Forwarding lets a later entry win, a local one over the
    // server's, so the last match counts. None when no entry matches.
    std::optional<QString> objectNumberAt(const QString& receiverId, const QStringList& keys,
                                          std::optional<int> partition) const;

    // The entry at the top of the feed, the oldest one dropped past maxFeedEntries.
    void addToFeed(const RelayFeedEntry& entry);

    // A copy with the change applied; a clearable field is cleared by resetting it.
    RelayState copyWith(const std::function<void(RelayState&)>& change) const;

    ZT_VALUE(RelayState, receivers, selectedReceiverId, channelStatuses, codeTables, feed,
             exchangeLog, codeCatalogue, observedCodes, serverObjectMappings, localObjectMappings,
             registeredObjects, pendingServerSave, serverSaveNotice, showAllFeedEvents,
             catalogueLoading, receiverStarting, startError, machineId, managedByServer,
             serverConfigLoading, serverConfigNotice);
};

} // namespace zt
