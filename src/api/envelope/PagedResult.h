#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One page of a paged list. The default value is the empty page.
struct PagedResult
{
    QList<QJsonObject> items;
    bool hasNext = false;
    int totalPage = 0;

    // "PagedResult(items: [{id: 1}], hasNext: true, totalPage: 3)"
    ZT_VALUE(PagedResult, items, hasNext, totalPage);
};

// Reads the envelope's "data" of a paged call. A body that is not an object gives the empty
// page. hasNext needs the boolean true (a text "true" does not count), so a malformed page
// never leaves a list asking for more.
PagedResult parsePagedResult(const QJsonValue& body);

} // namespace zt
