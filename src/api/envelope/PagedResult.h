#pragma once

#include "base/TextForm.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One page of a paged list: its items, whether another page follows, and the page count when
// the service gives one. The default value is the empty page. Every paged list is loaded through
// PagedListNotifier in pages of this kind; an area's page adds its own totals beside.
template <class Item> struct PagedResult
{
    QList<Item> items;
    bool hasNext = false;
    int totalPage = 0;

    // "PagedResult(items: [{id: 1}], hasNext: true, totalPage: 3)"
    ZT_VALUE(PagedResult, items, hasNext, totalPage);
};

template <class Item> QString PagedResult<Item>::toString() const
{
    return TextForm(*this).str();
}

// A page of the envelope's JSON objects, as a paged call answers before an area reads them.
using JsonPage = PagedResult<QJsonObject>;

// Reads the envelope's "data" of a paged call. A body that is not an object gives the empty
// page. hasNext needs the boolean true (a text "true" does not count), so a malformed page
// never leaves a list asking for more.
JsonPage parsePagedResult(const QJsonValue& body);

} // namespace zt
