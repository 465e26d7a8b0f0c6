#pragma once

#include "areas/company/teams/ResponseTeam.h"

#include <QtCore/QString>

namespace zt {

// What the team list and the team's details show for a team; an empty value is shown as the
// dash of responseTeamShown().

// The first phone, "" when there is none: later phones are not shown even when it is empty.
QString responseTeamFirstPhone(const ResponseTeam& team);
// The vehicle and its plate, the non-empty ones joined with ", ".
QString responseTeamVehicleLine(const ResponseTeam& team);
// The text, or "—" when it is empty.
QString responseTeamShown(const QString& text);

} // namespace zt
