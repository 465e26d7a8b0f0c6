#pragma once

#include "base/TextForm.h"
#include "base/ValueType.h"

#include <QtCore/QList>

namespace zt {

// A list that the service hands out page by page, as loaded so far: the state a
// PagedListNotifier keeps. A list with more to say (totals, a selection, a filter) extends it;
// one that is changed item by item while it is long may keep its items in a list of its own
// kind, which is built from and added to as a QList<Item>.
template <class Item, class List = QList<Item>> struct PagedList
{
    // Pages 0 to page, in the list's order.
    List items;
    // The last page loaded, from 0.
    int page = 0;
    // The last page loaded said that another follows.
    bool hasNext = false;
    // Page 0 is being loaded again.
    bool loading = false;
    // The page after the last one loaded is being loaded.
    bool loadingMore = false;

    bool busy() const { return loading || loadingMore; }

    ZT_VALUE(PagedList, items, page, hasNext, loading, loadingMore);
};

template <class Item, class List> QString PagedList<Item, List>::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
