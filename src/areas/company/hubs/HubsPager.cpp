/*
 * Works out which pager buttons the hub list shows, with 0-based targets and the arrows' enabled
 * flags.
 */
#include "areas/company/hubs/HubsPager.h"

#include <algorithm>

namespace zt {

QList<ResponseTeamsPagerItem> hubsPager(int page, int totalPages)
{
    if (totalPages <= 1)
        return {};
    const qint64 total = totalPages;
    // With 10 pages, page 4 gives 3 to 5, while page 9 is held to a start of 7 and gives 7 to 9.
    // With 2 pages the start is 0 and `last` stops at 1.
    const qint64 first = std::clamp<qint64>(qint64(page) - 1, 0, std::max<qint64>(total - 3, 0));
    const qint64 last = std::min<qint64>(first + 2, total - 1);
    QList<ResponseTeamsPagerItem> items;
    items.append({.kind = ResponseTeamsPagerKind::previous,
                  .target = std::max(page - 1, 0),
                  .highlighted = false,
                  .enabled = page > 0});
    for (qint64 number = first; number <= last; ++number)
        items.append({.kind = ResponseTeamsPagerKind::page,
                      .target = int(number),
                      .highlighted = number == page,
                      .enabled = true});
    // On the last page the target stays on that page and the button is disabled.
    items.append({.kind = ResponseTeamsPagerKind::next,
                  .target = int(std::min<qint64>(qint64(page) + 1, total - 1)),
                  .highlighted = false,
                  .enabled = qint64(page) < total - 1});
    return items;
}

} // namespace zt
