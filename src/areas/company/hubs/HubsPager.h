#pragma once

#include "areas/company/teams/ResponseTeamsPager.h"

#include <QtCore/QList>

namespace zt {

// The pager of the company's hubs, left to right: nothing for one page or none; otherwise
// "←", up to three pages starting one before the current (held within the count) and "→".
// "←" is enabled only past the first page, "→" only before the last. A count of pages beyond
// the int range never makes more than three numbers.
QList<ResponseTeamsPagerItem> hubsPager(int page, int totalPages);

} // namespace zt
