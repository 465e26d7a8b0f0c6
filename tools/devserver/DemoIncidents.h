#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt::dev {

class DevServer;

// The incident queues of the double: new incidents wait until taken into work and leave the
// in-work list when completed with a cause. Lists answer as page objects of the size asked
// for; every action is written to the incident's history.
class DemoIncidents
{
    Q_DISABLE_COPY_MOVE(DemoIncidents)

public:
    using Gate = DemoAccess::Gate;

    DemoIncidents() = default;

    // A few incidents and the causes dictionary.
    void addDemoData();
    static QList<QJsonObject> demoIncidents();
    static QJsonArray demoCauses();

    // Into the queue of new incidents, newest last; the status is set to "NEW". Its routes
    // (take, complete, history, one per responder in "responderStatuses" and per contact and
    // team of its hub) follow at once.
    void addIncident(QJsonObject incident);
    // A new incident taken into work at once, as an operator's take would.
    void addInWorkIncident(QJsonObject incident);
    void setCauses(QJsonArray causes);
    QList<QJsonObject> newIncidents() const { return m_new; }
    QList<QJsonObject> inWorkIncidents() const { return m_inWork; }
    std::optional<QJsonObject> incident(const QString& id) const;
    // Appends the event to the "events" of a new or in-work incident and writes it to the
    // history; the incident as it now stands, or nothing when there is no such incident.
    std::optional<QJsonObject> addEvent(const QString& id, const QJsonObject& event);

    void install(DevServer& server, const DemoAccess& access);

private:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    // Answers the gate's refusal instead of calling the handler.
    Handler guarded(Handler handler) const;
    void installIncidentRoutes(const QJsonObject& incident);
    void record(const QString& id, const QString& label, const QString& comment = {});

    CannedReply page(const QList<QJsonObject>& list, const ReceivedRequest& request) const;
    CannedReply take(const QString& id);
    CannedReply takeAll();
    CannedReply complete(const QString& id, const ReceivedRequest& request);
    CannedReply completeAll(const ReceivedRequest& request);
    CannedReply setResponderStatus(const QString& id, const QString& kind, const QString& entityId,
                                   const ReceivedRequest& request);
    CannedReply history(const QString& id) const;

    QList<QJsonObject> m_new;
    QList<QJsonObject> m_inWork;
    QHash<QString, QJsonArray> m_history;
    QJsonArray m_causes;
    DevServer* m_server = nullptr;
    QString m_prefix;
    Gate m_gate;
};

} // namespace zt::dev
