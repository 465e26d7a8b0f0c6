/*
 * Lays out a pager as a plain list of places, computed from the page and the page count alone.
 */
#include "areas/company/teams/ResponseTeamsPager.h"

#include "base/TextForm.h"

#include <algorithm>

namespace zt {

QString ResponseTeamsPagerItem::toString() const
{
    return TextForm(*this).str();
}

QList<ResponseTeamsPagerItem> responseTeamsPager(int page, int totalPages)
{
    if (totalPages <= 1)
        return {};
    using Kind = ResponseTeamsPagerKind;
    page = std::max(page, 0);
    const int last = totalPages - 1;
    // A window of up to three pages, pushed back inside the range: page 4 of 10 gives 3 to 5, page
    // 9 gives 7 to 9. With two pages the limit of -1 is raised to 0, which keeps the clamp bounds
    // in order.
    const int start = std::clamp(page - 1, 0, std::clamp(totalPages - 3, 0, totalPages));
    const int end = std::clamp(start + 2, 0, last);
    const auto numbered = [page](int n) {
        return ResponseTeamsPagerItem{.kind = Kind::page, .target = n, .highlighted = page == n};
    };
    const ResponseTeamsPagerItem ellipsis{.kind = Kind::ellipsis, .enabled = false};

    QList<ResponseTeamsPagerItem> items;
    items.append({.kind = Kind::previous, .target = std::max(page - 1, 0), .enabled = page > 0});
    if (start > 0) {
        items.append(numbered(0));
        // With start at 1, pages 0 and 1 are neighbours and nothing is left out.
        if (start > 1)
            items.append(ellipsis);
    }
    for (int n = start; n <= end; ++n)
        items.append(numbered(n));
    if (end < last) {
        if (end < last - 1)
            items.append(ellipsis);
        items.append(numbered(last));
    }
    items.append({.kind = Kind::next, .target = page + 1, .enabled = page < last});
    return items;
}

} // namespace zt
