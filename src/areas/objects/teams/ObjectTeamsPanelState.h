#pragma once

#include "areas/company/teams/ResponseTeam.h"
#include "areas/objects/teams/ObjectResponseTeams.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the object's response teams tab shows: the assignment, the company's teams to pick from,
// the load and the change in progress, and each column's pick not added yet.
struct ObjectTeamsPanelState
{
    ObjectResponseTeams objectTeams;
    QList<ResponseTeam> companyTeams;
    bool loading = true;
    bool busy = false;
    // Shown in place of the columns.
    std::optional<QString> error;
    std::optional<QString> pendingPrimary;
    std::optional<QString> pendingBackup;

    ZT_VALUE(ObjectTeamsPanelState, objectTeams, companyTeams, loading, busy, error, pendingPrimary,
             pendingBackup);

    const std::optional<QString>& pending(TeamColumn column) const;
    std::optional<QString>& pending(TeamColumn column);

    // The company's teams that the column may still take: every one whose id is not assigned in
    // that same column, in the company's order; a team of the other column stays offered, as a
    // team may be primary and backup at once.
    QList<ResponseTeam> candidates(TeamColumn column) const;
};

// A team as a drop-down lists it: its call sign, else its number, else "—".
QString responseTeamLabel(const ResponseTeam& team);

} // namespace zt
