#pragma once

#include "areas/company/teams/ResponseTeam.h"
#include "areas/objects/teams/ResponseGroupsRaw.h"
#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

struct MonitoredObject;

// The two columns of an object's response teams: the teams sent first on an alarm, and those
// sent when the primary ones cannot go.
ZT_ENUM(TeamColumn, primary, backup)

// The column's word in the service's paths: "active" or "reserve".
QString teamColumnCode(TeamColumn column);

// Whose teams: a virtual object by its own id, any other object by its device id (techId).
struct ObjectTeamsTarget
{
    QString id;
    bool virtualObject = false;

    ZT_VALUE(ObjectTeamsTarget, id, virtualObject);
};

ObjectTeamsTarget objectTeamsTargetOf(const MonitoredObject& object);

// The object's assignment, each column in the service's order.
struct ObjectResponseTeams
{
    QList<ResponseTeam> active;
    QList<ResponseTeam> reserve;

    ZT_VALUE(ObjectResponseTeams, active, reserve);

    const QList<ResponseTeam>& column(TeamColumn column) const;

    // Each record read as a ResponseTeam. A team listed twice in one column is one assignment
    // on the service: it shows once, where it first came.
    static ObjectResponseTeams fromGroups(const ResponseGroupsRaw& groups);
};

// The teams with an id seen before left out, the first of each id kept in its place.
QList<ResponseTeam> withoutRepeatedTeams(const QList<ResponseTeam>& teams);

} // namespace zt
