#pragma once

#include "app/state/Provider.h"
#include "areas/relay/api/RelayServerConfig.h"

#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

class HttpClient;
struct ChannelStatus;
struct DeliveryReport;
struct ObjectMappingEntry;
struct ReceiverCodeTable;
struct ReceiverConfig;
struct RelayMachine;

// The forwarding engine's calls to the server, on the main client; it keeps no state between
// calls. The calls read the answers themselves: the configuration, the mapping, saving and
// deleting fail with RelayConfigException, a failure of the HTTP client included (as
// unavailable); registration, the delivery upload and the heartbeat let such a failure through
// unchanged. Ids go into paths and queries only through pathSegment().
class RelayApi
{
public:
    explicit RelayApi(HttpClient& client);

    // GET "cms-relay/config"?machineId=. 404 is notRegistered; receivers that cannot be read or
    // must not be taken are left out one by one with a warning.
    QFuture<RelayServerConfig> fetchConfig(const QString& machineId);
    // POST "cms-relay/machines/register".
    QFuture<RelayMachine> registerMachine(const QString& appVersion, const QString& hostname,
                                          const QString& machineId);
    // GET "cms-relay/objects/mapping"?receiverId=; entries without a hub or a number are dropped.
    QFuture<QList<ObjectMappingEntry>> fetchObjectMapping(const QString& receiverId);
    // POST "integrations/travik" for a receiver the server does not have yet, PUT
    // "integrations/travik/<server id>" for one it has. The receiver's server id.
    QFuture<QString> saveReceiver(const ReceiverCodeTable& codeTable, const QString& companyId,
                                  const QString& relayMachineId, const ReceiverConfig& receiver,
                                  const std::optional<QString>& serverId);
    // DELETE "integrations/travik/<server id>"; a receiver the server no longer has (404) counts
    // as deleted.
    QFuture<void> deleteReceiver(const QString& serverId);
    // POST "cms-relay/deliveries" with the reports of one receiver.
    QFuture<void> uploadDeliveries(const QList<DeliveryReport>& items, const QString& machineId,
                                   const QString& receiverId);
    // POST "cms-relay/heartbeat" with one heartbeatReceiverJson per receiver; the answer is not
    // looked at.
    QFuture<void> sendHeartbeat(const QString& machineId, const QList<QByteArray>& receivers,
                                const QString& version);

private:
    HttpClient& m_client;
};

// One receiver's channel in a heartbeat, keys in their documented order; times in UTC with "Z"
// or null.
QByteArray heartbeatReceiverJson(const QString& receiverId, const ChannelStatus& status);

extern const Provider<RelayApi> relayApiProvider;

} // namespace zt
