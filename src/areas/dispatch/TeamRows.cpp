/*
 * Builds the rows of the teams tab from the dispatcher state. buildTeamRows first walks the team
 * records, joining each with its position, then adds the positions that belong to no listed team,
 * filtering both by online state, and finally sorts by display name. The state is only read; rows
 * are copies made for the given moment.
 */
#include "areas/dispatch/TeamRows.h"

#include "areas/dispatch/LocationOnline.h"
#include "areas/dispatch/texts/DispatcherPanelTexts.h"

#include <QtCore/QSet>

#include <algorithm>
#include <vector>

namespace zt {

namespace {

constexpr int kUnknownIdLength = 8;

// Returns a reference to one of its arguments, so the result must be copied while both still live;
// joinedRow assigns it to a field at once.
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
    // Set outside the condition, so a team without a known position ends with none, whatever its
    // record held.
    row.location = location;
    return row;
}

// A nameless position with id "1234567890" is labelled with "12345678" between the two texts; a
// shorter id appears whole.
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

// A row without a position is offline, whatever the time.
bool isTeamOnline(const DispatcherTeam& row, qint64 nowMs)
{
    return row.location && isLocationOnline(*row.location, nowMs);
}

QList<DispatcherTeam> buildTeamRows(const DispatcherState& state, qint64 nowMs)
{
    // Built again at every position update: each row is made once, only when the tab's filter
    // keeps it, and each name is taken once for the sort.
    const bool wantOnline = state.gbrTab == DispatcherGbrTab::online;
    const auto kept = [&](const std::optional<TeamLocation>& location) {
        // A missing position counts as offline: the left side is false, so the team is dropped
        // under the online tab and kept under the other.
        return (location && isLocationOnline(*location, nowMs)) == wantOnline;
    };
    std::vector<DispatcherTeam> rows;
    // The sum is an upper bound, since a listed team with a position counts in both, so the vector
    // never regrows.
    rows.reserve(size_t(state.teams.size() + state.locations.size()));
    QSet<QString> listed;
    listed.reserve(state.teams.size());
    for (const DispatcherTeam& team : state.teams) {
        // Remembered so that the second loop does not add a position-only row beside the team's
        // own.
        listed.insert(team.userId);
        const auto found = state.locations.constFind(team.userId);
        const std::optional<TeamLocation> location =
            found == state.locations.cend() ? std::nullopt : std::optional<TeamLocation>(*found);
        if (kept(location))
            rows.push_back(joinedRow(team, location));
    }
    for (const TeamLocation& location : state.locations) {
        if (!listed.contains(location.userId) && kept(location))
            rows.push_back(positionOnlyRow(location));
    }
    // Pairs each name with its row's index, so the sort moves small pairs instead of whole rows.
    // Only names are compared and the sort is stable, so equal names keep the order of building:
    // listed teams first, then position-only rows in the map's key order.
    std::vector<std::pair<QString, size_t>> order;
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        order.emplace_back(teamDisplayName(rows[i]), i);
    // QString's own order compares UTF-16 code units: upper case before lower, Latin before
    // Cyrillic, with no regard for the language.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each index occurs once in the order, so moving a row out never touches one already moved.
    QList<DispatcherTeam> sorted;
    sorted.reserve(qsizetype(rows.size()));
    for (const auto& entry : order)
        sorted.append(std::move(rows[entry.second]));
    return sorted;
}

} // namespace zt
