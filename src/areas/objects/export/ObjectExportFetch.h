#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

#include <functional>

namespace zt {

class ProviderScope;
struct ObjectListPage;

inline constexpr int kObjectExportPageSize = 200;
// At most 20,000 objects: the export holds the first ones of a larger list.
inline constexpr int kObjectExportMaxPages = 100;

// One page of the list to export: (page number, size) → the page; a failed future fails the
// export.
using ObjectExportPageSource = std::function<QFuture<ObjectListPage>(int page, int size)>;

// Every object the source gives: pages of 200 from page 0, one after the other, until a page
// has no next page or no items, and at most 100 pages. Any failed page fails the whole fetch,
// so that an export never holds less than the list without saying so.
QFuture<QList<MonitoredObject>> fetchAllObjectPages(ObjectExportPageSource source);

// The objects of the objects list's filter and trimmed search as they are now, through
// ObjectsRepository's unified list; a later change of the filter does not reach a fetch
// that runs.
QFuture<QList<MonitoredObject>> fetchAllObjectsForExport(ProviderScope& scope);

} // namespace zt
