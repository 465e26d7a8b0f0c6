#include "areas/objects/card/ObjectCardNotifier.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/journal/JournalApi.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalFilterRequest.h"
#include "areas/objects/card/EventsApi.h"

namespace zt {

const NotifierProvider<ObjectCardNotifier> objectCardProvider{"objectCardProvider",
                                                              SessionScope{131}};

namespace {

// The card shows an empty list for a failed load and says nothing; the log keeps why.
template <class T> T resultOrEmpty(QFuture<T>& done, const QString& what)
{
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
        setState(state().copyWith({.hubEvents = QList<JournalEvent>{}, .hubEventsLoading = false}));
        return readyFuture();
    }
    setState(state().copyWith({.hubEventsLoading = true}));
    JournalFilterRequest request;
    request.hubNumber = number;
    request.page = 0;
    request.size = hubEventsPageSize;
    QFuture<JournalEventsPage> page = requestOf<JournalEventsPage>(
        [&] { return ref().read(journalApiProvider).postJournalFilter(request); });
    return whileInUse<JournalEventsPage>(
        this, page, [this, number](QFuture<JournalEventsPage>& done) {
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

} // namespace zt
