#pragma once

#include "areas/company/teams/ResponseTeam.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The company's team list as the response teams page shows it: one page of teams, the
// call-sign search as typed, the tab ("All" or "Deactivated") and the pager.
struct ResponseTeamsListState
{
    QList<ResponseTeam> items;
    QString search;
    // The "All" tab; false for "Deactivated".
    bool showAll = true;
    // Counted from 0.
    int page = 0;
    int totalPages = 1;
    bool loading = false;

    ZT_VALUE(ResponseTeamsListState, items, search, showAll, page, totalPages, loading);
};

} // namespace zt
