#pragma once

#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QList>

namespace zt {

ZT_ENUM(ResponseTeamsPagerKind, previous, page, ellipsis, next)

// One place of the team list's pager: an arrow, a numbered page or an ellipsis.
struct ResponseTeamsPagerItem
{
    ResponseTeamsPagerKind kind = ResponseTeamsPagerKind::page;
    // The page a tap goes to, counted from 0; -1 for an ellipsis.
    int target = -1;
    bool highlighted = false;
    bool enabled = true;

    ZT_VALUE(ResponseTeamsPagerItem, kind, target, highlighted, enabled);
};

// The pager of the page and page count, left to right: nothing for a single page; otherwise
// the arrows, the first and last pages and up to three pages around the current one, with an
// ellipsis where pages are left out. A count below the current page still shows the count's
// pages; no place ever goes to a page below 0.
QList<ResponseTeamsPagerItem> responseTeamsPager(int page, int totalPages);

} // namespace zt
