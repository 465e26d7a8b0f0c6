#pragma once

#include "api/envelope/PagedListNotifier.h"
#include "app/state/Provider.h"
#include "areas/monitoring/IncidentPage.h"
#include "areas/monitoring/IncidentQueueState.h"

#include <QtCore/QFuture>
#include <QtCore/QPromise>

#include <memory>

namespace zt {

// The queue of new incidents. Fetching operations never fail towards the caller: a failure only
// clears the busy flag or leaves the state as it was.
class IncidentQueueNotifier : public PagedListNotifier<IncidentQueueState, IncidentPage>
{
public:
    IncidentQueueNotifier() : PagedListNotifier(IncidentPage::pageSize) {}

    QFuture<void> reloadNewIncidents();
    QFuture<void> loadMoreNewIncidents();
    // Page 0 merged into what is loaded, for new camera material.
    QFuture<void> mergeNewIncidentsFromServer();
    QFuture<void> refreshIncidentCounts();
    QFuture<void> loadIncidentCausesOnce();
    // An incident of a live message: in or out of the queue by its status, the count following.
    void applyIncident(const Incident& incident);

    // The operator's actions; true on success. Each stops the alarm sound first.
    QFuture<bool> take(const QString& incidentId);
    QFuture<bool> takeAll();

protected:
    IncidentQueueState build() override;
    QFuture<IncidentPage> fetchPage(int page, int size) override;
    // Newest first, with the queue's total.
    void takeFirstPage(const IncidentPage& page, IncidentQueueState& next) override;
    // Only the incidents not listed yet, with the queue's total.
    void takeFurtherPage(const IncidentPage& page, IncidentQueueState& next) override;

private:
    // After a take: the queue again, then both totals.
    QFuture<void> reloadThenCount();
    QFuture<void> fetchIncidentCounts();
    void countsRefreshEnded();

    // The totals asked for while a refresh ran are fetched once more after it; this promise
    // ends when that refresh has.
    bool m_countsRefreshRunning = false;
    std::shared_ptr<QPromise<void>> m_countsAgain;
};

class InWorkIncidentsNotifier : public PagedListNotifier<InWorkIncidentsState, IncidentPage>
{
public:
    InWorkIncidentsNotifier() : PagedListNotifier(IncidentPage::pageSize) {}

    QFuture<void> reloadInWorkIncidents();
    QFuture<void> loadMoreInWorkIncidents();
    void selectInWorkIncident(const QString& incidentId);
    // An incident of a live message: in or out of the list by its status, the selection kept
    // while its incident is listed.
    void applyIncident(const Incident& incident);

    // Each stops the alarm sound first; true on success.
    QFuture<bool> complete(const QString& incidentId, const QString& causeId);
    // With the first cause of the dictionary; false without a request when there is none.
    QFuture<bool> completeAll();

protected:
    InWorkIncidentsState build() override;
    QFuture<IncidentPage> fetchPage(int page, int size) override;
    // Newest first; the selection stays while its incident is listed, else the first one is.
    void takeFirstPage(const IncidentPage& page, InWorkIncidentsState& next) override;
    // Only the incidents not listed yet.
    void takeFurtherPage(const IncidentPage& page, InWorkIncidentsState& next) override;
    // A reload that went through asks for both totals again.
    void firstPageEnded(bool taken) override;

private:
    QFuture<bool> completeAllWithFirstCause();
};

// The monitoring tab that shows: "incidents", "active" or "sleep". It outlives sessions.
class MonitoringTabNotifier : public Notifier<QString>
{
public:
    void set(const QString& tab) { setState(tab); }
    // Only "active", "incidents" and "sleep"; anything else is ignored.
    void selectTab(const QString& tab);

protected:
    QString build() override { return QStringLiteral("incidents"); }
};

extern const NotifierProvider<IncidentQueueNotifier> incidentQueueProvider;
extern const NotifierProvider<InWorkIncidentsNotifier> inWorkIncidentsProvider;
extern const NotifierProvider<MonitoringTabNotifier> monitoringTabProvider;

// "INCIDENT_CREATED", "INCIDENT_UPDATED", "INCIDENT_EVENT_ADDED": both lists, then the counts,
// for the incident that monitoring's live handlers have read once from the message.
void applyIncidentToQueues(ProviderScope& scope, const Incident& incident);
// A take seen live more than 9,999 ms after the channel opened shows the in-work tab.
void switchToInWorkTabOnTake(ProviderScope& scope, const Incident& incident, qint64 nowMs,
                             qint64 connectedAtMs);

} // namespace zt
