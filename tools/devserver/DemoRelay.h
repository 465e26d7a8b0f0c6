#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace zt::dev {

class AlertsChannel;
class DevServer;

// The event-forwarding calls of the service, with their answer shapes:
// - GET "cms-relay/config"?machineId= answers a registered workstation's configuration
//   {"managed", "receivers"} (inside "data" when the workstation is set so) and 404 for a
//   workstation the service does not know;
// - POST "cms-relay/machines/register" makes the workstation known (unmanaged, no receivers) and
//   answers the machine {"id", "machineId", "companyId", "enabled"} under "data";
// - GET "cms-relay/objects/mapping"?receiverId= answers the receiver's entries as a bare array;
// - POST "integrations/travik" saves a new receiver under an id of the service's and answers
//   {"id"} under "data"; PUT and DELETE "integrations/travik/<id>" update and delete a receiver
//   the service has (saved ones and those of the workstations' configurations), 404 otherwise;
// - POST "cms-relay/deliveries" and "cms-relay/heartbeat" are recorded and answered with an
//   empty success.
// Every call refuses a caller who is not signed in. A test scripts one-off answers with
// DevServer::enqueue and reads here what arrived.
class DemoRelay
{
    Q_DISABLE_COPY_MOVE(DemoRelay)

public:
    using Caller = DemoCaller;
    using Identify = DemoAccess::Identify;

    // What the service holds for one registered workstation.
    struct Workstation
    {
        bool managed = false;
        // The elements of "receivers", as the service sends them.
        QJsonArray receivers;
        // The configuration answers as {"data": {"managed", "receivers"}}.
        bool inData = false;
    };

    DemoRelay() = default;

    // What a workstation that registers itself is given; unmanaged without receivers unless set.
    void setNewWorkstation(const Workstation& workstation) { m_newWorkstation = workstation; }
    // The demo's configuration: managed, with one Sur-Gard receiver "demoReceiverId" on
    // 127.0.0.1:port that forwards the demo hubs, without link tests.
    static Workstation demoWorkstation(int port);
    static inline const QString demoReceiverId = QStringLiteral("demo-receiver");
    // The demo's objects as the console registers objects for a receiver: the console forwards
    // only registered objects, so the demo registers those of its traffic for its receiver.
    static QJsonArray demoRegisteredObjects();
    // The number the service holds for one demo hub at the demo receiver: the object card's
    // services tab shows it, and the demo receiver gets that hub's events under it.
    static QJsonArray demoObjectMapping();

    // Registers the workstation, or replaces what the service holds for it.
    void setWorkstation(const QString& machineId, const Workstation& workstation);
    bool isRegistered(const QString& machineId) const;
    std::optional<Workstation> workstation(const QString& machineId) const;
    void setObjectMapping(const QString& receiverId, const QJsonArray& entries);

    // The bodies of the registrations, in arrival order.
    QList<QJsonObject> registrations() const { return m_registrations; }
    // The last form saved under each id the service gave; deleted ones are gone from it.
    QMap<QString, QJsonObject> savedReceivers() const { return m_saved; }
    // The ids deleted, in order.
    QStringList deletedReceivers() const { return m_deleted; }
    QList<QJsonObject> deliveries() const { return m_deliveries; }
    QList<QJsonObject> heartbeats() const { return m_heartbeats; }

    // Sends "CMS_RELAY_CONFIG_CHANGED" on the alerts channel, naming one workstation or none
    // ("machineId" left out), to the streams of one company or, without one, to all.
    void pushConfigChanged(const std::optional<QString>& machineId, const QString& companyId = {});

    // The alerts channel of the access has to outlive this object's use of it.
    void install(DevServer& server, const DemoAccess& access);

private:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    // Answers the caller's refusal instead of calling the handler.
    Handler
    guarded(std::function<CannedReply(const ReceivedRequest&, const Caller&)> handler) const;
    void installReceiverRoutes(const QString& id);

    CannedReply config(const ReceivedRequest& request) const;
    CannedReply registerMachine(const ReceivedRequest& request, const Caller& caller);
    CannedReply mapping(const ReceivedRequest& request) const;
    CannedReply createReceiver(const ReceivedRequest& request);
    CannedReply updateReceiver(const QString& id, const ReceivedRequest& request);
    CannedReply deleteReceiver(const QString& id);
    bool hasReceiver(const QString& id) const;

    QHash<QString, Workstation> m_workstations;
    Workstation m_newWorkstation;
    QHash<QString, QJsonArray> m_mappings;
    QList<QJsonObject> m_registrations;
    QMap<QString, QJsonObject> m_saved;
    QStringList m_deleted;
    QList<QJsonObject> m_deliveries;
    QList<QJsonObject> m_heartbeats;
    int m_lastReceiverNumber = 0;
    int m_lastMachineNumber = 0;

    DevServer* m_server = nullptr;
    AlertsChannel* m_alerts = nullptr;
    QString m_prefix;
    Identify m_identify;
};

} // namespace zt::dev
