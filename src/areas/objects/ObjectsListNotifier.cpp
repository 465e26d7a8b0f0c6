/*
 * Keeps the objects list in step with the service, the user's choices and the alerts channel. A
 * change copies state(), edits the copy and publishes it whole through setState. Objects are paged
 * by the base class through the fetchPage, takeFirstPage, takeFurtherPage and firstPageEnded
 * overrides; monitoring requests are paged here by hand, and state().showsRequests() decides which
 * of the two a load means. A change reported during a load is owed through m_reloadPending and
 * paid by flushPendingObjectsReload. Answers may arrive after the notifier is gone, so
 * continuations check for that or run through whileInUse.
 */
#include "areas/objects/ObjectsListNotifier.h"

#include "app/log/AppLogger.h"
#include "areas/company/MonitoringRequestException.h"
#include "areas/objects/texts/MonitoringRequestTexts.h"

#include "api/envelope/LoggedResult.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/MonitoringRequest.h"
#include "areas/objects/ObjectByKey.h"
#include "areas/objects/ObjectRowsLiveStatus.h"
#include "areas/objects/ObjectsRepository.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<ObjectsListNotifier> objectsListProvider{"objectsListProvider",
                                                                SessionScope{110}};

void ObjectsListNotifier::setLiveUpdates(bool on)
{
    m_liveUpdates = on;
    if (!on)
        m_reloadPending = false;
}

void ObjectsListNotifier::holdLiveUpdates()
{
    // Only the step from 0 to 1 switches live updates on. On a route change the count goes 1, 2,
    // 1, so they stay on throughout.
    if (++m_liveHolders == 1)
        setLiveUpdates(true);
}

void ObjectsListNotifier::releaseLiveUpdates()
{
    // A release without a hold is ignored: a count of -1 would make the next hold reach 0 instead
    // of 1 and leave live updates off.
    if (m_liveHolders == 0)
        return;
    if (--m_liveHolders == 0) {
        setLiveUpdates(false);
        // Forgotten with the last page, so an objects page opened later looks its key up afresh.
        m_lastSyncedKey.reset();
    }
}

void ObjectsListNotifier::onObjectsChanged()
{
    if (!m_liveUpdates)
        return;
    // A flag rather than a count: three changes during one load still owe a single reload.
    if (refreshing() || state().busy()) {
        m_reloadPending = true;
        return;
    }
    reloadObjectsList();
}

void ObjectsListNotifier::applyDeviceStatusToObjects(const DeviceStatusReport& report)
{
    ObjectsListState next = state();
    // Rows are patched before the selection, because the selected object is then taken from the
    // patched rows in next.items.
    next.items = applyDeviceStatusToObjectRows(state().items, report);
    next.selected = reselectAfterDeviceStatus(state().selected, next.items, report);
    setState(std::move(next));
}

void ObjectsListNotifier::selectObject(const MonitoredObject& object)
{
    ObjectsListState next = state();
    next.selected = object;
    setState(std::move(next));
}

void ObjectsListNotifier::clearSelectedObject()
{
    // With nothing selected, no new state is published.
    if (!state().selected)
        return;
    ObjectsListState next = state();
    next.selected.reset();
    setState(std::move(next));
}

QFuture<bool> ObjectsListNotifier::selectObjectById(const QString& key)
{
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        return readyFuture(false);
    // An object already listed is selected without asking the service, and the returned future is
    // then already finished.
    if (const std::optional<MonitoredObject> listed = findObjectByKey(state().items, trimmed)) {
        selectObject(*listed);
        return readyFuture(true);
    }
    QPointer<ObjectsListNotifier> alive(this);
    return valueOr(requestOf<ObjectListPage>([this, &trimmed] {
                       return ref()
                           .read(objectsRepositoryProvider)
                           .fetchUnifiedObjectsPage(QStringLiteral("ALL"), pageSize, 0, trimmed);
                   }).then([alive, trimmed](QFuture<ObjectListPage> done) {
        const std::optional<ObjectListPage> page =
            loggedResultOf(done, QStringLiteral("✗ The object to open was not found"));
        // The notifier may have been destroyed or disposed while the search ran, so both are
        // checked before it is touched.
        if (!page || !alive || alive->isDisposed())
            return false;
        // The answer is matched against the key again rather than its first row taken, since a
        // text search need not return only the object meant.
        const std::optional<MonitoredObject> found = findObjectByKey(page->items, trimmed);
        if (!found)
            return false;
        alive->selectObject(*found);
        return true;
    }),
                   [] { return false; });
}

QFuture<ObjectListPage> ObjectsListNotifier::fetchObjectsPage(int page, int size)
{
    // Filter and search are read from the state at the time of the call, so a caller that changes
    // them must publish the new state first.
    return ref()
        .read(objectsRepositoryProvider)
        .fetchUnifiedObjectsPage(state().filter, size, page, state().search.trimmed());
}

QFuture<ObjectListPage> ObjectsListNotifier::fetchPage(int page, int size)
{
    return fetchObjectsPage(page, size);
}

void ObjectsListNotifier::takeFirstPage(const ObjectListPage& page, ObjectsListState& next)
{
    next.items = page.items;
    next.counts = page.counts;
    // Request counters are taken here but not in takeFurtherPage, which leaves those of the first
    // page standing.
    next.requestCounts = page.requestCounts;
    next.totalElements = page.totalElements;
}

void ObjectsListNotifier::takeFurtherPage(const ObjectListPage& page, ObjectsListState& next)
{
    // Rows are appended as they come, without a check for duplicates; the counters are replaced,
    // not summed.
    next.items += page.items;
    next.counts = page.counts;
    next.totalElements = page.totalElements;
}

QFuture<void> ObjectsListNotifier::loadObjectsList()
{
    if (state().showsRequests())
        return loadMonitoringRequests();
    return reloadPages(QStringLiteral("✗ Could not load the objects list"));
}

QFuture<void> ObjectsListNotifier::loadMoreObjects()
{
    // Requests keep their own page number and are continued by loadMoreMonitoringRequests instead.
    if (state().showsRequests())
        return readyFuture();
    return loadMorePages(QStringLiteral("✗ Could not load the next page of objects"));
}

QFuture<void> ObjectsListNotifier::reloadObjectsList()
{
    // Requests have no quiet variant: this path raises the loading flag and starts again from page
    // 0.
    if (state().showsRequests())
        return loadMonitoringRequests();
    // A quiet refresh: the list stays as it was until the next one.
    return refreshLoadedPages(QStringLiteral("✗ The objects list was not reloaded"));
}

QFuture<void> ObjectsListNotifier::reloadSelectedHub()
{
    // Copied before the reload starts, so the look-up afterwards is for the object that was open
    // at the time of the call.
    const std::optional<MonitoredObject> selected = state().selected;
    QPointer<ObjectsListNotifier> alive(this);
    return reloadObjectsList()
        .then([alive, selected](QFuture<void>) -> QFuture<void> {
            // The continuation takes the future itself, so it also runs when the reload ended in
            // an exception; the look-up does not depend on the reload's success.
            if (!selected || !alive || alive->isDisposed())
                return readyFuture();
            const QString key = selected->id.isEmpty() ? selected->techId : selected->id;
            if (const std::optional<MonitoredObject> listed =
                    findObjectByKey(alive->state().items, key)) {
                // Selecting the listed row again replaces the older copy held in the state with
                // the reloaded data.
                alive->selectObject(*listed);
                return readyFuture();
            }
            // With neither id nor device id there is nothing to search for, and an empty search
            // would not narrow the answer to this object.
            if (key.isEmpty())
                return readyFuture();
            return requestOf<ObjectListPage>([&alive, &key] {
                       return alive->ref()
                           .read(objectsRepositoryProvider)
                           .fetchUnifiedObjectsPage(QStringLiteral("ALL"), pageSize, 0, key);
                   })
                .then([alive, key](QFuture<ObjectListPage> done) {
                    const std::optional<ObjectListPage> page = loggedResultOf(
                        done, QStringLiteral("✗ The saved object was not found again"), true);
                    if (!page || !alive || alive->isDisposed())
                        return;
                    if (const std::optional<MonitoredObject> found =
                            findObjectByKey(page->items, key))
                        alive->selectObject(*found);
                });
        })
        .unwrap();
}

QFuture<void> ObjectsListNotifier::refreshObjectsListCounts()
{
    // One row is enough, as only the two counter maps are used; the rows and the total in the
    // state are left alone.
    return whileInUse<ObjectListPage>(
        this, requestOf<ObjectListPage>([this] { return fetchObjectsPage(0, 1); }),
        [this](QFuture<ObjectListPage>& done) {
            const std::optional<ObjectListPage> page = loggedResultOf(
                done, QStringLiteral("✗ The objects counters were not refreshed"), true);
            if (!page)
                return;
            // The state is read when the answer arrives, not when the request starts, so changes
            // made in between are kept.
            ObjectsListState next = state();
            next.counts = page->counts;
            next.requestCounts = page->requestCounts;
            setState(std::move(next));
        });
}

QFuture<void> ObjectsListNotifier::loadMonitoringRequests()
{
    // Started alongside and not waited for: the returned future ends with the requests, whether or
    // not the counters have arrived.
    refreshObjectsListCounts();
    ObjectsListState busy = state();
    // Raised before the request goes out, so that a call arriving meanwhile finds the list busy.
    busy.loading = true;
    setState(std::move(busy));
    const QString category = state().filter;
    return whileInUse<MonitoringRequestPage>(
        this, requestOf<MonitoringRequestPage>([this, category] {
            return ref().read(objectsRepositoryProvider).fetchRequestsForCategory(category, 0);
        }),
        [this](QFuture<MonitoringRequestPage>& done) {
            const std::optional<MonitoringRequestPage> page =
                loggedResultOf(done, QStringLiteral("✗ Could not load the monitoring requests"));
            ObjectsListState next = state();
            // Lowered after a failure too, otherwise the list would stay busy for good; the
            // earlier requests and their paging remain in that case.
            next.loading = false;
            if (page) {
                next.requests = page->items;
                next.requestsPage = 0;
                next.requestsHasNext = page->hasNext;
            }
            setState(std::move(next));
        });
}

QFuture<void> ObjectsListNotifier::loadMoreMonitoringRequests()
{
    if (!state().showsRequests() || !state().requestsHasNext || state().busy())
        return readyFuture();
    ObjectsListState busy = state();
    busy.loadingMore = true;
    setState(std::move(busy));
    const QString category = state().filter;
    // With page 0 loaded this asks for page 1. The state takes the new number only on success, so
    // after a failure the next call asks for page 1 again.
    const int nextPage = state().requestsPage + 1;
    return whileInUse<MonitoringRequestPage>(
        this, requestOf<MonitoringRequestPage>([this, category, nextPage] {
            return ref()
                .read(objectsRepositoryProvider)
                .fetchRequestsForCategory(category, nextPage);
        }),
        [this, nextPage](QFuture<MonitoringRequestPage>& done) {
            const std::optional<MonitoringRequestPage> page = loggedResultOf(
                done, QStringLiteral("✗ Could not load the next page of monitoring requests"));
            ObjectsListState next = state();
            next.loadingMore = false;
            if (page) {
                next.requests += page->items;
                next.requestsPage = nextPage;
                next.requestsHasNext = page->hasNext;
            }
            setState(std::move(next));
        });
}

void ObjectsListNotifier::firstPageEnded(bool)
{
    // The argument is ignored: an owed reload is started whether or not the page that just ended
    // was taken.
    flushPendingObjectsReload();
}

void ObjectsListNotifier::flushPendingObjectsReload()
{
    if (!m_reloadPending || !m_liveUpdates)
        return;
    // Cleared before the reload starts, so that a change arriving while it runs can set the flag
    // again and earn one more reload.
    m_reloadPending = false;
    reloadObjectsList();
}

void ObjectsListNotifier::setObjectsSearch(const QString& search)
{
    // Returning here also leaves a waiting load on its original schedule.
    if (search == state().search)
        return;
    ObjectsListState next = state();
    next.search = search;
    setState(std::move(next));
    // Replacing the handle cancels the load that was waiting.
    m_searchTimer = ref().read(timeSourceProvider).startOneShot(searchDelayMs, [this] {
        // The text is not captured: loadObjectsList reads the search from the state when the timer
        // fires. Changes at 0, 200 and 300 ms thus make one load at 650 ms, with the last text.
        if (!isDisposed())
            loadObjectsList();
    });
}

QFuture<void> ObjectsListNotifier::setObjectsFilter(const QString& code,
                                                    const std::optional<QString>& search)
{
    // Without this, a search typed just before the filter change would load the list a second time
    // once its delay ran out.
    m_searchTimer.reset();
    ObjectsListState next = state();
    next.filter = code;
    // No value keeps the current search, while an empty string clears it.
    if (search)
        next.search = *search;
    next.selected.reset();
    setState(std::move(next));
    // Must follow setState, as the load takes its filter and search from there; the new filter
    // also decides whether objects or requests are loaded.
    return loadObjectsList();
}

QFuture<std::optional<QString>> ObjectsListNotifier::approveRequest(const QString& id)
{
    // The failure text is passed as a function, so it is built only when it is needed.
    return decideRequest(
        id,
        [this, id] { return ref().read(objectsRepositoryProvider).approveMonitoringRequest(id); },
        QStringLiteral("Заявка ") + id + QStringLiteral(" не одобрена"),
        [] { return MonitoringRequestTexts::approveFailed(); });
}

QFuture<std::optional<QString>> ObjectsListNotifier::rejectRequest(const QString& id,
                                                                   const QString& reason)
{
    return decideRequest(
        id,
        [this, id, reason] {
            return ref().read(objectsRepositoryProvider).rejectMonitoringRequest(id, reason);
        },
        QStringLiteral("Заявка ") + id + QStringLiteral(" не отклонена"),
        [] { return MonitoringRequestTexts::rejectFailed(); });
}

QFuture<std::optional<QString>>
ObjectsListNotifier::decideRequest(const QString&, std::function<QFuture<MonitoringRequest>()> call,
                                   const QString& logLine, QString (*failedText)())
{
    using Outcome = std::optional<QString>;
    // Turns every outcome into a value: empty when the decision was taken, otherwise the text to
    // show. Exceptions from the call end in the handlers below.
    QPointer<ObjectsListNotifier> alive(this);
    return requestOf<MonitoringRequest>(call)
        .then([alive, logLine, failedText](QFuture<MonitoringRequest> done) -> QFuture<Outcome> {
            const bool inUse = alive && !alive->isDisposed();
            try {
                // result() rethrows an exception stored in the future, which is why it is read
                // inside the try block.
                const MonitoringRequest decided = done.result();
                if (inUse)
                    alive->removeDecidedRequest(decided);
                // The decision counts as taken even when the notifier is gone; only the update of
                // the list is skipped.
                return readyFuture(Outcome());
            } catch (const MonitoringRequestException& refusal) {
                appLogger().warning(logLine + QStringLiteral(": ") + refusal.toString());
                // Code 14 has a text of its own; any other code gets the caller's failedText.
                const Outcome text =
                    refusal.code() == 14 ? MonitoringRequestTexts::servedElsewhere() : failedText();
                if (!inUse)
                    return readyFuture(text);
                // The text is handed on only after the reload has ended, so the list is already
                // renewed when the caller shows it.
                return alive->loadMonitoringRequests().then([text] { return text; });
            } catch (const Failure& failure) {
                appLogger().warning(logLine + QStringLiteral(": ") + failure.toString());
            } catch (const std::exception& failure) {
                appLogger().warning(logLine + QStringLiteral(": ") +
                                    QString::fromUtf8(failure.what()));
            }
            // Reached from the last two handlers only; success and refusal have returned above.
            return readyFuture(Outcome(failedText()));
        })
        .unwrap();
}

void ObjectsListNotifier::removeDecidedRequest(const MonitoringRequest& decided)
{
    ObjectsListState next = state();
    // find() is used because operator[] would add an entry for a filter without a counter. A count
    // of 3 becomes 2, and 0 stays 0.
    auto counter = next.requestCounts.find(next.filter);
    if (counter != next.requestCounts.end() && *counter > 0)
        --*counter;
    next.requests.removeIf(
        [&decided](const MonitoringRequest& request) { return request.id == decided.id; });
    setState(std::move(next));
}

} // namespace zt
