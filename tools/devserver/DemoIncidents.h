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
// for; every action is written to the incident's history. Each incident belongs to one company:
// a caller lists, takes and completes only those of the company of its session.
class DemoIncidents
{
    Q_DISABLE_COPY_MOVE(DemoIncidents)

public:
    using Gate = DemoAccess::Gate;

    DemoIncidents() = default;

    // The company an incident belongs to unless it is added for another.
    static inline const QString defaultCompanyId = QStringLiteral("c-100");

    // A few incidents of each demo company and the causes dictionary.
    void addDemoData();
    // Of the first demo company, and of the second ("Steppe Guard").
    static QList<QJsonObject> demoIncidents();
    static QList<QJsonObject> secondCompanyIncidents();
    static QJsonArray demoCauses();
    // A third incident of the first company, on a virtual object without a partition number
    // (its feed is partition 1 of the pharmacy's device): added by the demo that ./run.sh
    // starts, not by addDemoData, as the tests count the queue of the first company.
    static QJsonObject storeRoomIncident();
    void addStoreRoomIncident();

    // Into the queue of new incidents, newest last; the status is set to "NEW". Its routes
    // (take, complete, history, one per responder in "responderStatuses" and per contact and
    // team of its hub) follow at once.
    void addIncident(QJsonObject incident, const QString& companyId = defaultCompanyId);
    // A new incident taken into work at once, as an operator's take would.
    void addInWorkIncident(QJsonObject incident, const QString& companyId = defaultCompanyId);
    void setCauses(QJsonArray causes);
    // The queues of one company, as its callers see them.
    QList<QJsonObject> newIncidents(const QString& companyId = defaultCompanyId) const
    {
        return ofCompany(m_new, companyId);
    }
    QList<QJsonObject> inWorkIncidents(const QString& companyId = defaultCompanyId) const
    {
        return ofCompany(m_inWork, companyId);
    }
    std::optional<QJsonObject> incident(const QString& id) const;
    // Appends the event to the "events" of a new or in-work incident and writes it to the
    // history; the incident as it now stands, or nothing when there is no such incident.
    std::optional<QJsonObject> addEvent(const QString& id, const QJsonObject& event);

    void install(DevServer& server, const DemoAccess& access);

private:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    // Answers the gate's refusal instead of calling the handler.
    Handler guarded(Handler handler) const;
    // As guarded, and answers 404 to a caller of another company than the incident's.
    Handler ofCallersCompany(const QString& id, Handler handler) const;
    QList<QJsonObject> ofCompany(const QList<QJsonObject>& list, const QString& companyId) const;
    void installIncidentRoutes(const QJsonObject& incident);
    void record(const QString& id, const QString& label, const QString& comment = {});

    CannedReply page(const QList<QJsonObject>& list, const ReceivedRequest& request) const;
    CannedReply take(const QString& id);
    CannedReply takeAll(const QString& companyId);
    CannedReply complete(const QString& id, const ReceivedRequest& request);
    CannedReply completeAll(const ReceivedRequest& request, const QString& companyId);
    CannedReply setResponderStatus(const QString& id, const QString& kind, const QString& entityId,
                                   const ReceivedRequest& request);
    CannedReply history(const QString& id) const;

    QList<QJsonObject> m_new;
    QList<QJsonObject> m_inWork;
    QHash<QString, QJsonArray> m_history;
    // Incident id → company id.
    QHash<QString, QString> m_companyOf;
    QJsonArray m_causes;
    DevServer* m_server = nullptr;
    QString m_prefix;
    Gate m_gate;
    DemoAccess::Identify m_identify;
};

} // namespace zt::dev
