#include "areas/objects/ObjectsListNotifier.h"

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
    if (refreshing() || state().busy()) {
        m_reloadPending = true;
        return;
    }
    reloadObjectsList();
}

void ObjectsListNotifier::applyDeviceStatusToObjects(const DeviceStatusReport& report)
{
    ObjectsListState next = state();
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

QFuture<ObjectListPage> ObjectsListNotifier::fetchObjectsPage(int page, int size)
{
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
    next.requestCounts = page.requestCounts;
    next.totalElements = page.totalElements;
}

QFuture<void> ObjectsListNotifier::loadObjectsList()
{
    return reloadPages(QStringLiteral("Could not load the objects list"));
}

QFuture<void> ObjectsListNotifier::reloadObjectsList()
{
    // A quiet refresh: the list stays as it was until the next one.
    return refreshLoadedPages(QStringLiteral("The objects list was not reloaded"));
}

void ObjectsListNotifier::firstPageEnded(bool)
{
    flushPendingObjectsReload();
}

void ObjectsListNotifier::flushPendingObjectsReload()
{
    if (!m_reloadPending || !m_active)
        return;
    m_reloadPending = false;
    reloadObjectsList();
}

void ObjectsListNotifier::setObjectsSearch(const QString& search)
{
    ObjectsListState next = state();
    next.search = search;
    setState(std::move(next));
}

} // namespace zt
