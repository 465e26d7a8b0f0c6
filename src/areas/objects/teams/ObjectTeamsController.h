#pragma once

#include "areas/devices/access/DeviceAccessController.h"
#include "areas/objects/teams/ObjectTeamsPanelState.h"

#include <QtCore/QFuture>

#include <functional>

namespace zt {

class ProviderScope;

// The object's response teams as its tab shows them: the load, and the changes of the
// assignment, one at a time, each followed by a load. The tab hears every change of the state
// (setOnChanged) and shows the toasts (setTell).
class ObjectTeamsController : public DeviceAccessController
{
public:
    using Operation = std::function<QFuture<void>()>;

    ObjectTeamsController(ProviderScope& scope, ObjectTeamsTarget target);

    const ObjectTeamsPanelState& state() const { return m_state; }
    const ObjectTeamsTarget& target() const { return m_target; }
    // Another object: its teams are loaded once the first load has run. The pending picks stay.
    void setTarget(const ObjectTeamsTarget& target);

    // Loading with the error cleared; then the company's first 50 teams (the company loaded
    // first when none is, and none when it still has no id) and the assignment, set together;
    // or "Could not load response teams" with both as they were. Only the newest load lands.
    QFuture<void> load();

    // Runs one change unless one runs: busy meanwhile, then a load, or, after a failure,
    // "Could not change response teams" and no load, unless the failure came after a part of
    // the change went through (a replacement's removal). Busy clears at the end either way.
    QFuture<void> changeTeams(const Operation& operation);

    // The operations changeTeams runs. Adding sends the column's pending pick (nothing to do
    // without one) and clears it once the service took it. Replacing removes the old team and
    // then adds the new one in the same column; the same team again sends nothing, and a
    // refused removal adds nothing.
    QFuture<void> addPickedTeam(TeamColumn column);
    QFuture<void> replaceTeam(TeamColumn column, const QString& oldId, const QString& newId);
    QFuture<void> removeTeam(TeamColumn column, const QString& teamId);

    // The column's new pick, or none.
    void pick(TeamColumn column, const std::optional<QString>& teamId);

private:
    void set(ObjectTeamsPanelState next);
    QFuture<QString> companyId();

    ProviderScope& m_scope;
    ObjectTeamsTarget m_target;
    ObjectTeamsPanelState m_state;
    quint64 m_load = 0;
    bool m_started = false;
    // The running change has already changed the assignment on the service.
    bool m_partlyDone = false;
};

} // namespace zt
