/*
 * Loads the journal entries and incident history of the open card and runs the hub's actions for
 * it. A load raises its loading flag, asks the service, and on the answer stores the list and
 * lowers the flag in one state change. An action is packed as a function and handed to
 * runHubAction, which ties it to the card's busy flag and to a reload of the objects list. Both
 * paths write through copyWith on the current state, so a load and an action may overlap without
 * undoing each other's fields.
 */
#include "areas/objects/card/ObjectCardNotifier.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/journal/JournalApi.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalFilterRequest.h"
#include "areas/objects/HubActionRefresh.h"
#include "areas/objects/HubArming.h"
#include "areas/objects/HubSchedule.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"
#include "areas/objects/card/EventsApi.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<ObjectCardNotifier> objectCardProvider{"objectCardProvider",
                                                              SessionScope{131}};

namespace {

// The card shows an empty list for a failed load and says nothing; the log keeps why.
template <class T> T resultOrEmpty(QFuture<T>& done, const QString& what)
{
    // result() rethrows the failure the future carries, so it is turned here into a default-built
    // T and the caller needs no error path of its own.
    try {
        return done.result();
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("✗ ") + what + QStringLiteral(": ") +
                            QString::fromUtf8(error.what()));
    } catch (...) {
        appLogger().warning(QStringLiteral("✗ ") + what);
    }
    return T{};
}

} // namespace

void ObjectCardNotifier::setActionInProgress(bool busy)
{
    setState(state().copyWith({.actionInProgress = busy}));
}

QFuture<void> ObjectCardNotifier::loadHubJournalEvents(const QString& number)
{
    if (number.isEmpty()) {
        // An optional holding an empty list counts as a change and clears the entries; leaving the
        // field out would keep the old ones. The flag is lowered too, in case an earlier load had
        // raised it.
        setState(state().copyWith({.hubEvents = QList<JournalEvent>{}, .hubEventsLoading = false}));
        return readyFuture();
    }
    // The entries already held stay in the state until the answer replaces them.
    setState(state().copyWith({.hubEventsLoading = true}));
    JournalFilterRequest request;
    request.hubNumber = number;
    request.page = 0;
    request.size = hubEventsPageSize;
    // The request is captured by reference, so the function has to be called before this method
    // returns.
    QFuture<JournalEventsPage> page = requestOf<JournalEventsPage>(
        [&] { return ref().read(journalApiProvider).postJournalFilter(request); });
    return whileInUse<JournalEventsPage>(
        this, page, [this, number](QFuture<JournalEventsPage>& done) {
            // The number is captured by value because the caller's string may be gone by the time
            // the answer is logged.
            QList<JournalEvent> events =
                resultOrEmpty(done, QStringLiteral("Journal entries of ") + number).events;
            setState(state().copyWith({.hubEvents = std::move(events), .hubEventsLoading = false}));
        });
}

QFuture<void> ObjectCardNotifier::loadHubIncidentHistory(const QString& number,
                                                         const QString& start, const QString& end)
{
    if (number.isEmpty()) {
        setState(state().copyWith({.incidentHistory = QList<HubIncidentHistoryItem>{}}));
        return readyFuture();
    }
    setState(state().copyWith({.incidentHistoryLoading = true}));
    // Here too the arguments are captured by reference and must be used before the method returns.
    QFuture<QList<HubIncidentHistoryItem>> history = requestOf<QList<HubIncidentHistoryItem>>([&] {
        return ref().read(eventsApiProvider).fetchObjectIncidentHistory(number, start, end);
    });
    return whileInUse<QList<HubIncidentHistoryItem>>(
        this, history, [this, number](QFuture<QList<HubIncidentHistoryItem>>& done) {
            QList<HubIncidentHistoryItem> entries =
                resultOrEmpty(done, QStringLiteral("Incident history of ") + number);
            setState(state().copyWith(
                {.incidentHistory = std::move(entries), .incidentHistoryLoading = false}));
        });
}

QFuture<bool> ObjectCardNotifier::runHubAction(const std::function<QFuture<void>()>& action)
{
    // A sign-out or a company switch may end the card's state while the action runs; the
    // flag then belongs to no one and is left alone.
    QPointer<ObjectCardNotifier> self(this);
    // The list has a life of its own, apart from the card's, so it is held by a guarded pointer as
    // well and checked again when the reload is due.
    QPointer<ObjectsListNotifier> list(&ref().notifier(objectsListProvider));
    return runHubActionAndRefresh(
        [self](bool busy) {
            // The pointer turns null when the notifier is deleted; isDisposed covers one that
            // still exists but whose state has ended.
            if (self && !self->isDisposed())
                self->setActionInProgress(busy);
        },
        action,
        [list]() -> QFuture<void> {
            // Without a list there is nothing to reload, and a finished future lets the action end
            // normally.
            if (!list || list->isDisposed())
                return readyFuture();
            return list->reloadSelectedHub();
        });
}

QFuture<bool> ObjectCardNotifier::toggleArming(const QString& techId, const QString& statusName)
{
    // The continuations keep this reference, so the repository has to outlive the action.
    ObjectsRepository& repository = ref().read(objectsRepositoryProvider);
    // The target is fixed from the status the caller saw; the fresh status list below only
    // supplies its id.
    const QString target = hubArmingTarget(statusName);
    return runHubAction([&repository, techId, target] {
        // The continuation itself returns a future, so unwrap() flattens the two: the action ends
        // when the status change ends, and a failure of either step fails it.
        return repository.fetchHubStatuses()
            .then([&repository, techId, target](const QList<QJsonObject>& statuses) {
                const QString id = hubStatusIdOf(statuses, target);
                // Throwing inside the continuation fails the future, so changeHubStatus is not
                // reached without an id.
                if (id.isEmpty())
                    throw HubStatusNotFound(target);
                return repository.changeHubStatus(techId, id);
            })
            .unwrap();
    });
}

QFuture<bool> ObjectCardNotifier::toggleStayHome(const QString& techId, bool stayHome)
{
    ObjectsRepository& repository = ref().read(objectsRepositoryProvider);
    return runHubAction([&repository, techId, stayHome] {
        // The flag is the present state, not the wanted one: true disarms, false arms.
        return stayHome ? repository.disarmStayHome(techId) : repository.armStayHome(techId);
    });
}

QFuture<bool> ObjectCardNotifier::updateHubSchedule(const QString& techId,
                                                    const HubSchedule& schedule)
{
    ObjectsRepository& repository = ref().read(objectsRepositoryProvider);
    // The schedule is copied into the function, since the caller's object may not last as long as
    // the action.
    return runHubAction(
        [&repository, techId, schedule] { return repository.updateHubSchedule(techId, schedule); });
}

} // namespace zt
