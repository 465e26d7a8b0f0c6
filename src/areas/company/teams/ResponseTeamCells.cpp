/*
 * Makes the texts of a team's cells; the first two functions may return "", which
 * responseTeamShown turns into the dash.
 */
#include "areas/company/teams/ResponseTeamCells.h"

#include <QtCore/QStringList>

namespace zt {

QString responseTeamFirstPhone(const ResponseTeam& team)
{
    return team.phones.isEmpty() ? QString() : team.phones.first();
}

QString responseTeamVehicleLine(const ResponseTeam& team)
{
    QStringList parts;
    // Skipping empty parts avoids a stray separator: "Van" without a plate gives "Van".
    for (const QString& part : {team.vehicle, team.vehicleRegistrationNumber}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

QString responseTeamShown(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("—") : text;
}

} // namespace zt
