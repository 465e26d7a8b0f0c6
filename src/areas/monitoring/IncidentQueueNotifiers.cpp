#include "areas/monitoring/IncidentQueueNotifiers.h"

#include "app/state/NotifierSteps.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/monitoring/AlarmRaising.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/IncidentPage.h"
#include "areas/monitoring/IncidentStatus.h"
#include "areas/monitoring/IncidentsApi.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>

#include <algorithm>
#include <functional>

namespace zt {

const NotifierProvider<IncidentQueueNotifier> incidentQueueProvider{"incidentQueueProvider",
                                                                    SessionScope{150}};
const NotifierProvider<InWorkIncidentsNotifier> inWorkIncidentsProvider{"inWorkIncidentsProvider",
                                                                        SessionScope{160}};
// The tab that shows is the operator's, not the session's: it stays across a sign-out and a
// company switch.
const NotifierProvider<MonitoringTabNotifier> monitoringTabProvider{"monitoringTabProvider"};

namespace {

void logQueueFailure(const QString& what)
{
    appLogger().warning(what + QStringLiteral(": ") + errorTextForm(std::current_exception()));
}

template <class T> std::optional<T> queueResult(QFuture<T>& done, const QString& what)
{
    try {
        return done.result();
    } catch (...) {
        logQueueFailure(what);
        return std::nullopt;
    }
}

// The answer of an action: false when its request failed. After a request that went through,
// the follow-up runs (it absorbs its own failures) and the answer is true.
QFuture<bool> queueActionOutcome(NotifierBase* owner, QFuture<void> request, const QString& what,
                                 std::function<QFuture<void>()> followUp)
{
    QPointer<NotifierBase> alive(owner);
    return valueOr(request
                       .then([alive, what, followUp](QFuture<void> done) -> QFuture<bool> {
                           try {
                               done.waitForFinished();
                           } catch (...) {
                               logQueueFailure(what);
                               return readyFuture(false);
                           }
                           if (!alive || alive->isDisposed())
                               return readyFuture(true);
                           return followUp().then([](QFuture<void>) { return true; });
                       })
                       .unwrap(),
                   [] { return false; });
}

// Every action on incidents silences the alarm first; a controller that fails to stop must not
// keep the action from going out.
void silenceAlarmBeforeAction(ProviderScope& scope)
{
    try {
        stopAlarmSound(scope);
    } catch (...) {
        logQueueFailure(QStringLiteral("The alarm could not be stopped"));
    }
}

// Every row of the incident goes; the list is copied only when it holds the incident.
IncidentRows withoutIncident(const IncidentRows& items, const QString& id)
{
    const int times = items.timesListed(id);
    if (times == 0)
        return items;
    IncidentRows kept = items;
    if (times == 1) {
        kept.removeAt(items.rowOf(id));
        return kept;
    }
    QList<IncidentRow> rows;
    rows.reserve(items.size());
    for (const IncidentRow& row : items) {
        if (row->id != id)
            rows.append(row);
    }
    return rows;
}

// The first list, then those of the second whose id is not in the first, newest first.
QList<IncidentRow> mergedIncidents(const QList<IncidentRow>& first,
                                   const QList<IncidentRow>& second)
{
    QSet<QString> ids;
    for (const IncidentRow& row : first)
        ids.insert(row->id);
    QList<IncidentRow> merged = first;
    for (const IncidentRow& row : second) {
        if (!ids.contains(row->id))
            merged.append(row);
    }
    return sortIncidentsNewestFirst(merged);
}

// The selection stays while its incident is listed; otherwise the first incident is selected.
std::optional<QString> keepOrSelectFirst(const IncidentRows& items,
                                         const std::optional<QString>& selectedId)
{
    if (items.isEmpty())
        return std::nullopt;
    if (selectedId && items.contains(*selectedId))
        return selectedId;
    return items.first()->id;
}

} // namespace

// --- The queue of new incidents -------------------------------------------------------------

IncidentQueueState IncidentQueueNotifier::build()
{
    return {};
}

QFuture<void> IncidentQueueNotifier::reloadNewIncidents()
{
    return reloadPages(QStringLiteral("The new incidents did not load"));
}

QFuture<void> IncidentQueueNotifier::loadMoreNewIncidents()
{
    return loadMorePages(QStringLiteral("A further page of new incidents did not load"));
}

QFuture<IncidentPage> IncidentQueueNotifier::fetchPage(int page, int)
{
    // The service's pages of incidents have one size, IncidentPage::pageSize.
    return ref().read(incidentsApiProvider).fetchNewIncidentsPage(page);
}

void IncidentQueueNotifier::takeFirstPage(const IncidentPage& page, IncidentQueueState& next)
{
    next.items = sortIncidentsNewestFirst(incidentRowsOf(page.items));
    next.counts.newCount = page.total;
}

void IncidentQueueNotifier::takeFurtherPage(const IncidentPage& page, IncidentQueueState& next)
{
    next.items = mergedIncidents(next.items.toList(), incidentRowsOf(page.items));
    next.counts.newCount = page.total;
}

QFuture<void> IncidentQueueNotifier::mergeNewIncidentsFromServer()
{
    const QFuture<IncidentPage> page = requestOf<IncidentPage>(
        [this] { return ref().read(incidentsApiProvider).fetchNewIncidentsPage(0); });
    return whileInUse<IncidentPage>(this, page, [this](QFuture<IncidentPage>& done) {
        const auto fetched =
            queueResult(done, QStringLiteral("The new incidents did not load for a merge"));
        if (!fetched)
            return;
        IncidentQueueState next = state();
        // Fresh data wins over what was loaded; incidents further down the queue stay.
        next.items = mergedIncidents(incidentRowsOf(fetched->items), next.items.toList());
        next.hasNext = fetched->hasNext;
        next.counts.newCount = fetched->total;
        setState(next);
    });
}

QFuture<void> IncidentQueueNotifier::refreshIncidentCounts()
{
    // Every live incident message asks for the totals. While a refresh runs, the asks that
    // come meanwhile share one more refresh after it: the totals still end up newer than every
    // ask, and a burst of a thousand alarms costs the service two requests, not two thousand.
    if (m_countsRefreshRunning) {
        if (!m_countsAgain) {
            m_countsAgain = std::make_shared<QPromise<void>>();
            m_countsAgain->start();
        }
        return m_countsAgain->future();
    }
    m_countsRefreshRunning = true;
    return fetchIncidentCounts()
        .then(guarded(this, [this](QFuture<void>) { countsRefreshEnded(); }))
        .onFailed([] {});
}

void IncidentQueueNotifier::countsRefreshEnded()
{
    m_countsRefreshRunning = false;
    const std::shared_ptr<QPromise<void>> again = std::exchange(m_countsAgain, nullptr);
    if (!again)
        return;
    if (isDisposed()) {
        again->finish();
        return;
    }
    refreshIncidentCounts().then([again](QFuture<void>) { again->finish(); });
}

QFuture<void> IncidentQueueNotifier::fetchIncidentCounts()
{
    // Both requests leave at once; the totals change only when both have answered.
    QFuture<IncidentPage> inWork = requestOf<IncidentPage>(
        [this] { return ref().read(incidentsApiProvider).fetchInWorkIncidentsPage(0); });
    QFuture<IncidentPage> waiting = requestOf<IncidentPage>(
        [this] { return ref().read(incidentsApiProvider).fetchNewIncidentsPage(0); });
    const QFuture<IncidentCounts> counts =
        inWork
            .then([waiting](QFuture<IncidentPage> inWorkDone) mutable {
                return waiting.then([inWorkDone](QFuture<IncidentPage> waitingDone) {
                    return IncidentCounts{inWorkDone.result().total, waitingDone.result().total};
                });
            })
            .unwrap();
    return whileInUse<IncidentCounts>(this, counts, [this](QFuture<IncidentCounts>& done) {
        const auto fetched =
            queueResult(done, QStringLiteral("The incident counts could not be refreshed"));
        if (!fetched)
            return;
        IncidentQueueState next = state();
        next.counts = *fetched;
        setState(next);
    });
}

QFuture<void> IncidentQueueNotifier::loadIncidentCausesOnce()
{
    if (!state().causes.isEmpty())
        return readyFuture();
    const QFuture<QList<IncidentCause>> causes = requestOf<QList<IncidentCause>>(
        [this] { return ref().read(incidentsApiProvider).fetchIncidentCauses(); });
    return whileInUse<QList<IncidentCause>>(
        this, causes, [this](QFuture<QList<IncidentCause>>& done) {
            const auto fetched =
                queueResult(done, QStringLiteral("The incident causes did not load"));
            if (!fetched)
                return;
            IncidentQueueState next = state();
            next.causes = *fetched;
            setState(next);
        });
}

void IncidentQueueNotifier::applyIncident(const Incident& incident)
{
    if (incident.id.isEmpty())
        return;
    const int listedAt = state().items.rowOf(incident.id);
    const bool isNew = incident.status == incident_status::fresh;
    if (listedAt < 0 && !isNew)
        return;
    IncidentQueueState next = state();
    if (listedAt >= 0 && next.items.timesListed(incident.id) > 1) {
        // A page that listed one id twice: every copy goes, and the view compares.
        next.items = withoutIncident(next.items, incident.id);
        if (isNew)
            next.items.insertNewestFirst(incident);
    } else {
        // One copy of the list at most: the step changes it in place.
        if (listedAt >= 0)
            next.items.removeAt(listedAt);
        const int insertedAt = isNew ? next.items.insertNewestFirst(incident) : -1;
        next.lastStep = {state().lastStep.serial + 1, listedAt, insertedAt};
    }
    // The count follows at once so that the tabs show the change before the totals are asked
    // for again; the next refresh puts the back end's totals in place.
    const bool wasListed = listedAt >= 0;
    const int change = isNew && !wasListed ? 1 : (!isNew && wasListed ? -1 : 0);
    if (change != 0)
        next.counts.newCount = std::max(0, next.counts.newCount + change);
    setState(next);
}

QFuture<bool> IncidentQueueNotifier::take(const QString& incidentId)
{
    silenceAlarmBeforeAction(ref().scope());
    const QFuture<void> request = requestOf<void>([this, &incidentId] {
        return ref().read(incidentsApiProvider).takeIncidentIntoWork(incidentId);
    });
    return queueActionOutcome(
        this, request, QStringLiteral("The incident %1 was not taken into work").arg(incidentId),
        [this] { return reloadThenCount(); });
}

QFuture<bool> IncidentQueueNotifier::takeAll()
{
    silenceAlarmBeforeAction(ref().scope());
    const QFuture<void> request = requestOf<void>(
        [this] { return ref().read(incidentsApiProvider).takeAllIncidentsIntoWork(); });
    return queueActionOutcome(this, request,
                              QStringLiteral("The incidents were not taken into work"),
                              [this] { return reloadThenCount(); });
}

QFuture<void> IncidentQueueNotifier::reloadThenCount()
{
    return reloadNewIncidents()
        .then(guarded(this, [this] { return refreshIncidentCounts(); }))
        .unwrap()
        .onFailed([] {});
}

// --- The incidents in work ------------------------------------------------------------------

InWorkIncidentsState InWorkIncidentsNotifier::build()
{
    return {};
}

QFuture<void> InWorkIncidentsNotifier::reloadInWorkIncidents()
{
    return reloadPages(QStringLiteral("The incidents in work did not load"));
}

QFuture<void> InWorkIncidentsNotifier::loadMoreInWorkIncidents()
{
    return loadMorePages(QStringLiteral("A further page of incidents in work did not load"));
}

QFuture<IncidentPage> InWorkIncidentsNotifier::fetchPage(int page, int)
{
    // The service's pages of incidents have one size, IncidentPage::pageSize.
    return ref().read(incidentsApiProvider).fetchInWorkIncidentsPage(page);
}

void InWorkIncidentsNotifier::takeFirstPage(const IncidentPage& page, InWorkIncidentsState& next)
{
    next.items = sortIncidentsNewestFirst(incidentRowsOf(page.items));
    // An empty list keeps the selection: the panels show nothing either way.
    if (const auto selected = keepOrSelectFirst(next.items, next.selectedId))
        next.selectedId = selected;
}

void InWorkIncidentsNotifier::takeFurtherPage(const IncidentPage& page, InWorkIncidentsState& next)
{
    next.items = mergedIncidents(next.items.toList(), incidentRowsOf(page.items));
}

void InWorkIncidentsNotifier::firstPageEnded(bool taken)
{
    if (taken)
        ref().scope().notifier(incidentQueueProvider).refreshIncidentCounts();
}

void InWorkIncidentsNotifier::selectInWorkIncident(const QString& incidentId)
{
    InWorkIncidentsState next = state();
    next.selectedId = incidentId;
    setState(next);
}

void InWorkIncidentsNotifier::applyIncident(const Incident& incident)
{
    if (incident.id.isEmpty())
        return;
    InWorkIncidentsState next = state();
    next.items = withoutIncident(next.items, incident.id);
    if (incident.status == incident_status::takenIntoWork)
        next.items.insertNewestFirst(incident);
    next.selectedId = keepOrSelectFirst(next.items, next.selectedId);
    setState(next);
}

QFuture<bool> InWorkIncidentsNotifier::complete(const QString& incidentId, const QString& causeId)
{
    silenceAlarmBeforeAction(ref().scope());
    const QFuture<void> request = requestOf<void>([this, &incidentId, &causeId] {
        return ref().read(incidentsApiProvider).completeIncident(incidentId, causeId);
    });
    return queueActionOutcome(this, request,
                              QStringLiteral("The incident %1 was not completed").arg(incidentId),
                              [this] { return reloadInWorkIncidents(); });
}

QFuture<bool> InWorkIncidentsNotifier::completeAll()
{
    ProviderScope& scope = ref().scope();
    silenceAlarmBeforeAction(scope);
    // The dictionary may not have been asked for yet, or its first answer was empty.
    QFuture<void> causesLoaded =
        scope.read(incidentQueueProvider).causes.isEmpty()
            ? scope.notifier(incidentQueueProvider).loadIncidentCausesOnce()
            : readyFuture();
    QPointer<InWorkIncidentsNotifier> alive(this);
    return valueOr(causesLoaded
                       .then([alive](QFuture<void>) -> QFuture<bool> {
                           if (!alive || alive->isDisposed())
                               return readyFuture(false);
                           return alive->completeAllWithFirstCause();
                       })
                       .unwrap(),
                   [] { return false; });
}

QFuture<bool> InWorkIncidentsNotifier::completeAllWithFirstCause()
{
    const QList<IncidentCause> causes = ref().scope().read(incidentQueueProvider).causes;
    if (causes.isEmpty()) {
        appLogger().warning(
            QStringLiteral("The incidents in work were not completed: there is no cause"));
        return readyFuture(false);
    }
    const QString causeId = causes.first().id;
    const QFuture<void> request = requestOf<void>(
        [this, &causeId] { return ref().read(incidentsApiProvider).completeAllInWork(causeId); });
    return queueActionOutcome(this, request,
                              QStringLiteral("The incidents in work were not completed"),
                              [this] { return reloadInWorkIncidents(); });
}

// --- The tab --------------------------------------------------------------------------------

void MonitoringTabNotifier::selectTab(const QString& tab)
{
    static const QStringList known{QStringLiteral("active"), QStringLiteral("incidents"),
                                   QStringLiteral("sleep")};
    if (known.contains(tab))
        setState(tab);
}

// --- Live messages --------------------------------------------------------------------------

void applyIncidentToQueues(ProviderScope& scope, const Incident& incident)
{
    // Called straight from a live handler: nothing may escape into the channel.
    try {
        if (incident.id.isEmpty())
            return;
        scope.notifier(incidentQueueProvider).applyIncident(incident);
        scope.notifier(inWorkIncidentsProvider).applyIncident(incident);
        scope.notifier(incidentQueueProvider).refreshIncidentCounts();
    } catch (...) {
        logQueueFailure(QStringLiteral("A live incident message was not applied to the queues"));
    }
}

void switchToInWorkTabOnTake(ProviderScope& scope, const Incident& incident, qint64 nowMs,
                             qint64 connectedAtMs)
{
    // A take seen while the channel is still settling after an open does not pull the operator
    // away from the page that shows: the same hold-off as the alarm's.
    try {
        if (incident.id.isEmpty() || incident.status != incident_status::takenIntoWork)
            return;
        if (nowMs - connectedAtMs >= alarm_rules::holdOffAfterOpenMs)
            scope.notifier(monitoringTabProvider).set(QStringLiteral("active"));
    } catch (...) {
        logQueueFailure(QStringLiteral("A live take did not switch the monitoring tab"));
    }
}

} // namespace zt
