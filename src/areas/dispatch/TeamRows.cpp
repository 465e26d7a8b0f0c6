#include "areas/dispatch/TeamRows.h"

#include "areas/dispatch/LocationOnline.h"
#include "areas/dispatch/texts/DispatcherPanelTexts.h"

#include <QtCore/QSet>

#include <algorithm>

namespace zt {

namespace {

constexpr int kUnknownIdLength = 8;

const QString& teamRowOr(const QString& own, const QString& fromLocation)
{
    return own.isEmpty() ? fromLocation : own;
}

DispatcherTeam joinedRow(const DispatcherTeam& team, const std::optional<TeamLocation>& location)
{
    DispatcherTeam row = team;
    if (location) {
        row.callSign = teamRowOr(team.callSign, location->callSign);
        row.vehicle = teamRowOr(team.vehicle, location->vehicle);
        row.vehicleNumber = teamRowOr(team.vehicleNumber, location->vehicleNumber);
    }
    row.location = location;
    return row;
}

DispatcherTeam positionOnlyRow(const TeamLocation& location)
{
    const QString name = location.userName.isEmpty() ? DispatcherPanelTexts::unknownTeamBefore() +
                                                           location.userId.left(kUnknownIdLength) +
                                                           DispatcherPanelTexts::closeBracket()
                                                     : location.userName;
    return DispatcherTeam{.userId = location.userId,
                          .name = name,
                          .callSign = location.callSign,
                          .vehicle = location.vehicle,
                          .vehicleNumber = location.vehicleNumber,
                          .location = location};
}

} // namespace

QString teamDisplayName(const DispatcherTeam& row)
{
    if (!row.name.isEmpty())
        return row.name;
    if (row.location && !row.location->userName.isEmpty())
        return row.location->userName;
    if (!row.callSign.isEmpty())
        return row.callSign;
    return row.userId;
}

bool isTeamOnline(const DispatcherTeam& row, qint64 nowMs)
{
    return row.location && isLocationOnline(*row.location, nowMs);
}

QList<DispatcherTeam> buildTeamRows(const DispatcherState& state, qint64 nowMs)
{
    QList<DispatcherTeam> rows;
    rows.reserve(state.teams.size() + state.locations.size());
    QSet<QString> listed;
    for (const DispatcherTeam& team : state.teams) {
        listed.insert(team.userId);
        const auto found = state.locations.constFind(team.userId);
        rows.append(joinedRow(team, found == state.locations.cend()
                                        ? std::nullopt
                                        : std::optional<TeamLocation>(*found)));
    }
    for (const TeamLocation& location : state.locations) {
        if (!listed.contains(location.userId))
            rows.append(positionOnlyRow(location));
    }
    // QString's own order compares UTF-16 code units: upper case before lower, Latin before
    // Cyrillic, with no regard for the language.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DispatcherTeam& a, const DispatcherTeam& b) {
                         return teamDisplayName(a) < teamDisplayName(b);
                     });
    const bool wantOnline = state.gbrTab == DispatcherGbrTab::online;
    rows.removeIf(
        [&](const DispatcherTeam& row) { return isTeamOnline(row, nowMs) != wantOnline; });
    return rows;
}

} // namespace zt
