/*
 * Turns the service's raw group lists into typed columns and decides which id addresses an
 * object's teams. Both columns go through the same reading and duplicate removal, separately, so a
 * team may stand in both.
 */
#include "areas/objects/teams/ObjectResponseTeams.h"

#include "areas/objects/MonitoredObject.h"
#include "base/TextForm.h"

#include <QtCore/QSet>

namespace zt {

QString teamColumnCode(TeamColumn column)
{
    // The enum says backup where the service says "reserve"; the two vocabularies meet here and in
    // column().
    return column == TeamColumn::primary ? QStringLiteral("active") : QStringLiteral("reserve");
}

QString ObjectTeamsTarget::toString() const
{
    return TextForm(*this).str();
}

ObjectTeamsTarget objectTeamsTargetOf(const MonitoredObject& object)
{
    const bool virtualObject = object.type == MonitoredObjectType::virtual_;
    return {virtualObject ? object.id : object.techId, virtualObject};
}

QString ObjectResponseTeams::toString() const
{
    return TextForm(*this).str();
}

const QList<ResponseTeam>& ObjectResponseTeams::column(TeamColumn column) const
{
    return column == TeamColumn::primary ? active : reserve;
}

namespace object_teams {

QList<ResponseTeam> readTeams(const QList<QJsonObject>& records)
{
    QList<ResponseTeam> teams;
    teams.reserve(records.size());
    for (const QJsonObject& record : records)
        teams.append(ResponseTeam::fromJson(record));
    return withoutRepeatedTeams(teams);
}

} // namespace object_teams

ObjectResponseTeams ObjectResponseTeams::fromGroups(const ResponseGroupsRaw& groups)
{
    // The order matters: the braces fill the fields by position, active before reserve.
    return {object_teams::readTeams(groups.activeGroups),
            object_teams::readTeams(groups.reserveGroups)};
}

QList<ResponseTeam> withoutRepeatedTeams(const QList<ResponseTeam>& teams)
{
    QList<ResponseTeam> kept;
    kept.reserve(teams.size());
    // Only ids are compared, so ids 7, 3, 7 leave 7, 3 and the later record is dropped even when
    // its other fields differ.
    QSet<QString> seen;
    for (const ResponseTeam& team : teams) {
        if (seen.contains(team.id))
            continue;
        seen.insert(team.id);
        kept.append(team);
    }
    return kept;
}

} // namespace zt
