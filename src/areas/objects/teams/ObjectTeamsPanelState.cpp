/*
 * Answers the tab's questions about its state: which pick belongs to a column, which teams it can
 * offer and how a team is labelled. Picks are reached through pending(), whose non-const form lets
 * the controller write them in place.
 */
#include "areas/objects/teams/ObjectTeamsPanelState.h"

#include "base/TextForm.h"

#include <QtCore/QSet>

namespace zt {

QString ObjectTeamsPanelState::toString() const
{
    return TextForm(*this).str();
}

const std::optional<QString>& ObjectTeamsPanelState::pending(TeamColumn column) const
{
    return column == TeamColumn::primary ? pendingPrimary : pendingBackup;
}

std::optional<QString>& ObjectTeamsPanelState::pending(TeamColumn column)
{
    return column == TeamColumn::primary ? pendingPrimary : pendingBackup;
}

QList<ResponseTeam> ObjectTeamsPanelState::candidates(TeamColumn column) const
{
    // With company teams 1, 2, 3, team 2 primary and team 3 backup, the primary column offers 1
    // and 3, the backup column 1 and 2.
    QSet<QString> assigned;
    for (const ResponseTeam& team : objectTeams.column(column))
        assigned.insert(team.id);
    QList<ResponseTeam> offered;
    // A team without an id could not be named in the request that assigns it.
    for (const ResponseTeam& team : withoutRepeatedTeams(companyTeams)) {
        if (!team.id.isEmpty() && !assigned.contains(team.id))
            offered.append(team);
    }
    return offered;
}

QString responseTeamLabel(const ResponseTeam& team)
{
    if (!team.callSign.isEmpty())
        return team.callSign;
    if (!team.number.isEmpty())
        return team.number;
    return QStringLiteral("—");
}

} // namespace zt
