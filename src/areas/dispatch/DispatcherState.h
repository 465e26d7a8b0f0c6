#pragma once

#include "api/WsStatus.h"
#include "areas/dispatch/AlarmAssignment.h"
#include "areas/dispatch/DispatcherAlarm.h"
#include "areas/dispatch/DispatcherGbrTab.h"
#include "areas/dispatch/DispatcherMapTab.h"
#include "areas/dispatch/DispatcherTeam.h"
#include "areas/dispatch/TeamLocation.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the dispatcher's workstation shows: the teams' positions and the link that brings them,
// the company's teams, the queue of unassigned alarms, the teams' tasks, and what the dispatcher
// has chosen. Owned by the dispatcher notifier, which replaces it only through copyWith.
struct DispatcherState
{
    // The last position heard of every team, by user id.
    QMap<QString, TeamLocation> locations;
    // The team-locations channel's link.
    WsStatus linkStatus = WsStatus::disconnected;
    // The company whose data is shown; nothing is loaded while it is empty.
    QString companyId;
    // The company's active teams, in the service's order.
    QList<DispatcherTeam> teams;
    // The unassigned alarms, in the service's order.
    QList<DispatcherAlarm> queue;
    // The active task of each team, by the team's user id.
    QMap<QString, AlarmAssignment> assignments;
    // The highlighted team. Once one is chosen some team stays chosen: there is no way back to
    // none, because the panel always has a team in view after the first choice.
    std::optional<QString> selectedTeamId;
    // The alarm chosen in the queue: the target of an automatic assignment.
    std::optional<QString> selectedAlarmId;
    DispatcherMapTab mapTab = DispatcherMapTab::gbr;
    DispatcherGbrTab gbrTab = DispatcherGbrTab::online;
    // A queue load runs.
    bool queueLoading = false;
    // An automatic assignment runs.
    bool autoAssigning = false;
    // The last failed load or assignment, already in the user's language.
    std::optional<QString> error;

    // A field given a value takes it; a field not given keeps its own (so no field can be made
    // none this way: the two flags do that).
    struct Changes
    {
        std::optional<QMap<QString, TeamLocation>> locations = std::nullopt;
        std::optional<WsStatus> linkStatus = std::nullopt;
        std::optional<QString> companyId = std::nullopt;
        std::optional<QList<DispatcherTeam>> teams = std::nullopt;
        std::optional<QList<DispatcherAlarm>> queue = std::nullopt;
        std::optional<QMap<QString, AlarmAssignment>> assignments = std::nullopt;
        std::optional<QString> selectedTeamId = std::nullopt;
        std::optional<QString> selectedAlarmId = std::nullopt;
        std::optional<DispatcherMapTab> mapTab = std::nullopt;
        std::optional<DispatcherGbrTab> gbrTab = std::nullopt;
        std::optional<bool> queueLoading = std::nullopt;
        std::optional<bool> autoAssigning = std::nullopt;
        std::optional<QString> error = std::nullopt;
        // Makes the selected alarm none, whatever selected alarm is given beside it.
        bool clearSelectedAlarm = false;
        // Makes the error none, whatever error is given beside it.
        bool clearError = false;
    };
    DispatcherState copyWith(const Changes& changes) const;

    ZT_VALUE(DispatcherState, locations, linkStatus, companyId, teams, queue, assignments,
             selectedTeamId, selectedAlarmId, mapTab, gbrTab, queueLoading, autoAssigning, error);
};

} // namespace zt
