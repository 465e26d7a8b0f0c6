/*
 * Collects the pages of the objects list into one list for an export. Each page is asked for only
 * after the one before has arrived, and the list gathered so far is moved from step to step. With
 * 450 objects, pages 0, 1 and 2 bring 200, 200 and 50, and the last one ends the chain by having
 * no next page.
 */
#include "areas/objects/export/ObjectExportFetch.h"

#include "app/async/Futures.h"
#include "app/state/ProviderScope.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"

namespace zt {

namespace {

QFuture<QList<MonitoredObject>> fetchExportPagesFrom(ObjectExportPageSource source, int page,
                                                     QList<MonitoredObject> fetched)
{
    if (page >= kObjectExportMaxPages)
        return readyFuture(std::move(fetched));
    // The source is called before it is moved into the continuation below; the other way round it
    // would be empty here.
    QFuture<ObjectListPage> next = source(page, kObjectExportPageSize);
    return next
        .then([source = std::move(source), page,
               fetched = std::move(fetched)](const ObjectListPage& answer) mutable {
            fetched += answer.items;
            // An empty page ends the fetch even if it claims a next one, so such answers cannot
            // keep it asking up to the page limit.
            if (!answer.hasNext || answer.items.isEmpty())
                return readyFuture(std::move(fetched));
            return fetchExportPagesFrom(std::move(source), page + 1, std::move(fetched));
        })
        .unwrap();
}

} // namespace

QFuture<QList<MonitoredObject>> fetchAllObjectPages(ObjectExportPageSource source)
{
    return fetchExportPagesFrom(std::move(source), 0, {});
}

QFuture<QList<MonitoredObject>> fetchAllObjectsForExport(ProviderScope& scope)
{
    const ObjectsListState& state = scope.read(objectsListProvider);
    ObjectsRepository& repository = scope.read(objectsRepositoryProvider);
    // The filter and the search are copied into the source, while the repository is held by
    // reference and must outlive the fetch.
    return fetchAllObjectPages(
        [&repository, filter = state.filter, search = state.search.trimmed()](int page, int size) {
            return repository.fetchUnifiedObjectsPage(filter, size, page, search);
        });
}

} // namespace zt
