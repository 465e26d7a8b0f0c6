#include "areas/objects/ObjectsListNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectRowsLiveStatus.h"
#include "areas/objects/ObjectsRepository.h"

namespace zt {

const NotifierProvider<ObjectsListNotifier> objectsListProvider{"objectsListProvider",
                                                                SessionScope{110}};

void ObjectsListNotifier::setActive(bool active)
{
    m_active = active;
    if (!active)
        m_reloadPending = false;
}

void ObjectsListNotifier::onObjectsChanged()
{
    if (!m_active)
        return;
    if (m_reloadRunning || state().loading || state().loadingMore) {
        m_reloadPending = true;
        return;
    }
    reloadObjectsList();
}

void ObjectsListNotifier::applyDeviceStatusToObjects(const QJsonObject& message)
{
    ObjectsListState next = state();
    next.items = applyDeviceStatusToObjectRows(state().items, message);
    next.selected = reselectAfterDeviceStatus(state().selected, next.items, message);
    setState(std::move(next));
}

void ObjectsListNotifier::selectObject(const MonitoredObject& object)
{
    ObjectsListState next = state();
    next.selected = object;
    setState(std::move(next));
}

QFuture<ObjectListPage> ObjectsListNotifier::fetchObjectsPage(int page, int size)
{
    return ref()
        .read(objectsRepositoryProvider)
        .fetchUnifiedObjectsPage(state().filter, size, page, state().search.trimmed());
}

void ObjectsListNotifier::takePage(const ObjectListPage& page, ObjectsListState& next) const
{
    next.items = page.items;
    next.counts = page.counts;
    next.requestCounts = page.requestCounts;
    next.hasNext = page.hasNext;
    next.totalElements = page.totalElements;
}

QFuture<void> ObjectsListNotifier::loadObjectsList()
{
    ObjectsListState loading = state();
    loading.loading = true;
    setState(std::move(loading));
    return fetchObjectsPage(0).then(guarded(this, [this](QFuture<ObjectListPage> done) {
        ObjectsListState next = state();
        next.loading = false;
        try {
            takePage(done.result(), next);
            next.page = 0;
        } catch (...) {
            appLogger().warning(QStringLiteral("Could not load the objects list: ") +
                                errorTextForm(std::current_exception()));
        }
        setState(std::move(next));
        flushPendingObjectsReload();
    }));
}

QFuture<void> ObjectsListNotifier::reloadObjectsList()
{
    if (state().loading || state().loadingMore || m_reloadRunning)
        return readyFuture();
    m_reloadRunning = true;
    // One request for every page loaded so far.
    const int size = (state().page + 1) * pageSize;
    return fetchObjectsPage(0, size).then(guarded(this, [this](QFuture<ObjectListPage> done) {
        m_reloadRunning = false;
        try {
            ObjectsListState next = state();
            takePage(done.result(), next);
            setState(std::move(next));
        } catch (...) {
            // A quiet refresh: the list stays as it was until the next one.
            appLogger().debug(QStringLiteral("The objects list was not reloaded: ") +
                              errorTextForm(std::current_exception()));
        }
        flushPendingObjectsReload();
    }));
}

void ObjectsListNotifier::flushPendingObjectsReload()
{
    if (!m_reloadPending || !m_active)
        return;
    m_reloadPending = false;
    reloadObjectsList();
}

} // namespace zt
