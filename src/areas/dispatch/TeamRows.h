#pragma once

#include "areas/dispatch/DispatcherState.h"
#include "areas/dispatch/DispatcherTeam.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The name a team row shows: the team's name, else its position's user name, else its call
// sign, else its user id.
QString teamDisplayName(const DispatcherTeam& row);

// The row has a position and the position is online.
bool isTeamOnline(const DispatcherTeam& row, qint64 nowMs);

// The rows of the teams tab: every team of the list joined with its position (its call sign and
// vehicle fall back on the position's), then every position whose user has no team record,
// sorted by display name code unit by code unit and kept when their online state is the one
// the tab's filter asks for. A position-only row without a user name is "Unknown team (" + the
// first 8 characters of its id + ")", in the language of the moment.
QList<DispatcherTeam> buildTeamRows(const DispatcherState& state, qint64 nowMs);

} // namespace zt
