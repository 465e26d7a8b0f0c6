#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct IncidentCause;
struct IncidentHistoryEntry;
struct IncidentPage;

// The incident calls on the main client. It keeps no state: the queues live with their callers.
// A call that changes something fails when the service refuses it (a status of 400 or more),
// so the operator is never told that an incident was taken or completed when it was not.
// Ids come from the service and go into the path only through pathSegment(): an id such as
// "inc-1/processing/complete#" must name one incident, never choose another call.
class IncidentsApi
{
public:
    explicit IncidentsApi(HttpClient& client);

    // GET "web/incidents/status/new", 20 per page, pages from 0.
    QFuture<IncidentPage> fetchNewIncidentsPage(int page);
    // GET "web/incidents/status/work".
    QFuture<IncidentPage> fetchInWorkIncidentsPage(int page);
    QFuture<void> takeIncidentIntoWork(const QString& incidentId);
    QFuture<void> takeAllIncidentsIntoWork();
    QFuture<void> completeIncident(const QString& incidentId, const QString& causeId);
    QFuture<void> completeAllInWork(const QString& causeId);
    // kind is "contact" or "group". Unlike the other changes, an error code inside a 200 fails
    // it too, with "Could not save the status.".
    QFuture<void> setResponderStatus(const QString& incidentId, const QString& kind,
                                     const QString& entityId, const QString& status);
    QFuture<QList<IncidentHistoryEntry>> fetchIncidentHistory(const QString& incidentId);
    QFuture<QList<IncidentCause>> fetchIncidentCauses();

private:
    QFuture<IncidentPage> fetchPage(const QString& path, int page);
    QFuture<void> post(const QString& path, const QJsonValue& body = QJsonValue::Undefined);
    // Fails on a refusal by status or inside the envelope, with the given text.
    QFuture<void> postStored(const QString& path, const QJsonValue& body, const QString& failure);

    HttpClient& m_client;
};

extern const Provider<IncidentsApi> incidentsApiProvider;

} // namespace zt
