/*
 * Drives the response teams tab: each step copies the panel state, edits the copy and hands it to
 * set(), which stores it and notifies. A load gathers the company's teams, then the object's
 * assignment, and publishes them together. Changes run through changeTeams, which holds the busy
 * flag around the operation and the reload after it. Replies arrive later, so continuations start
 * from the current state and check that what they answer is still wanted.
 */
#include "areas/objects/teams/ObjectTeamsController.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "app/state/ProviderScope.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/objects/teams/ObjectTeamsApi.h"
#include "areas/objects/texts/ObjectTeamsTexts.h"

namespace zt {

namespace object_teams_controller {

// What one load brings together.
struct LoadedTeams
{
    QList<ResponseTeam> company;
    ObjectResponseTeams assignment;
};

void logFailure(const QString& what, const ObjectTeamsTarget& target,
                const std::exception_ptr& error)
{
    appLogger().warning(QStringLiteral("✗ ") + what + QStringLiteral(" (") + target.id +
                        (target.virtualObject ? QStringLiteral(", virtual") : QString()) +
                        QStringLiteral("): ") + loggedErrorText(error));
}

} // namespace object_teams_controller

using namespace object_teams_controller;

ObjectTeamsController::ObjectTeamsController(ProviderScope& scope, ObjectTeamsTarget target)
    : m_scope(scope), m_target(std::move(target))
{
}

void ObjectTeamsController::set(ObjectTeamsPanelState next)
{
    // An equal state causes no notification. Otherwise the state is stored before changed() runs,
    // so that a listener reading state() sees the new one.
    if (next == m_state)
        return;
    m_state = std::move(next);
    changed();
}

void ObjectTeamsController::setTarget(const ObjectTeamsTarget& target)
{
    if (target == m_target)
        return;
    m_target = target;
    // Before the first load the target is only remembered; that load will pick it up.
    if (m_started)
        load();
}

QFuture<QString> ObjectTeamsController::companyId()
{
    CompanyNotifier& company = m_scope.notifier(companyProvider);
    const QString id = company.currentCompanyId();
    if (!id.isEmpty())
        return readyFuture(id);
    // The id is asked for again after loading and may still be empty, which load() accepts.
    return company.loadCompany().then(
        guarded(this, [this] { return m_scope.notifier(companyProvider).currentCompanyId(); }));
}

QFuture<void> ObjectTeamsController::load()
{
    m_started = true;
    // Each load takes a number. If load 5 starts while 4 is running, 4 finds m_load at 5 when it
    // ends and leaves the state alone, so an older reply cannot overwrite a newer one.
    const quint64 load = ++m_load;
    ObjectTeamsPanelState next = m_state;
    next.loading = true;
    next.error.reset();
    set(std::move(next));
    // Copied so that the request and the log line keep naming the same object if setTarget runs in
    // the meantime.
    const ObjectTeamsTarget target = m_target;
    using Teams = QList<ResponseTeam>;
    return requestOf<QString>([this] { return companyId(); })
        .then(guarded(this,
                      [this](const QString& id) -> QFuture<Teams> {
                          // A company that cannot be told has no teams to offer; the
                          // assignment still shows.
                          if (id.isEmpty())
                              return readyFuture(Teams{});
                          return m_scope.read(companyApiProvider)
                              .fetchResponseTeamsPage(id, true)
                              .then([](const PageWithTotal<ResponseTeam>& page) {
                                  return page.items;
                              });
                      }))
        .unwrap()
        .then(guarded(this,
                      [this, target](const Teams& company) {
                          // The company's teams travel along in the capture, so that both lists
                          // reach the last step as one value.
                          return m_scope.read(objectTeamsApiProvider)
                              .fetchObjectResponseTeams(target)
                              .then([company](const ObjectResponseTeams& assignment) {
                                  return LoadedTeams{company, assignment};
                              });
                      }))
        .unwrap()
        .then(guarded(this,
                      [this, load, target](QFuture<LoadedTeams> done) {
                          // An outdated load leaves the loading flag set as well, because the
                          // newer load is the one to clear it.
                          if (load != m_load)
                              return;
                          // Starting from the current state keeps picks and the busy flag that
                          // changed while the requests ran.
                          ObjectTeamsPanelState next = m_state;
                          next.loading = false;
                          try {
                              // Reading the result comes before either assignment: if any earlier
                              // step failed, it throws here and both lists stay as they were.
                              const LoadedTeams loaded = done.result();
                              next.companyTeams = loaded.company;
                              next.objectTeams = loaded.assignment;
                          } catch (...) {
                              logFailure(QStringLiteral("Object response teams"), target,
                                         std::current_exception());
                              next.error = ObjectTeamsTexts::loadFailed();
                          }
                          set(std::move(next));
                      }))
        .onFailed([] {});
}

QFuture<void> ObjectTeamsController::changeTeams(const Operation& operation)
{
    // A second change is dropped, not queued. The caller still gets a finished future, so
    // completion alone does not prove that the operation ran.
    if (m_state.busy)
        return readyFuture();
    ObjectTeamsPanelState busy = m_state;
    busy.busy = true;
    set(std::move(busy));
    // Must be cleared before the operation starts, since replaceTeam sets it while running and a
    // value left from an earlier change would cause a needless reload.
    m_partlyDone = false;
    const ObjectTeamsTarget target = m_target;
    return requestOf<void>(operation)
        .then(guarded(this,
                      [this, target](QFuture<void> done) -> QFuture<void> {
                          try {
                              // The future is already finished here; the call serves to rethrow
                              // its failure into the catch.
                              done.waitForFinished();
                          } catch (...) {
                              logFailure(QStringLiteral("Response team change"), target,
                                         std::current_exception());
                              tell(ObjectTeamsTexts::changeFailed());
                              // A replacement whose removal went through has changed the
                              // assignment: showing the removed team would tell the operator
                              // that it is still sent.
                              return m_partlyDone ? load() : readyFuture();
                          }
                          // load() absorbs its own failures, so a failed reload still reaches the
                          // step that clears busy.
                          return load();
                      }))
        .unwrap()
        .then(guarded(this,
                      [this] {
                          // Copied afresh because the reload has replaced the state; reusing the
                          // copy made at the start would bring back the old teams.
                          ObjectTeamsPanelState idle = m_state;
                          idle.busy = false;
                          set(std::move(idle));
                      }))
        .onFailed([] {});
}

QFuture<void> ObjectTeamsController::addPickedTeam(TeamColumn column)
{
    // A copy, not a reference into m_state, which may be replaced before the reply comes.
    const std::optional<QString> picked = m_state.pending(column);
    if (!picked)
        return readyFuture();
    return m_scope.read(objectTeamsApiProvider)
        .addObjectResponseTeam(m_target, *picked, column)
        .then(guarded(this, [this, column, id = *picked] {
            // A refused addition never gets here: its pick stays for another try.
            if (m_state.pending(column) != id)
                return;
            ObjectTeamsPanelState next = m_state;
            next.pending(column).reset();
            set(std::move(next));
        }));
}

QFuture<void> ObjectTeamsController::replaceTeam(TeamColumn column, const QString& oldId,
                                                 const QString& newId)
{
    if (newId == oldId)
        return readyFuture();
    ObjectTeamsApi* api = &m_scope.read(objectTeamsApiProvider);
    // One copy serves both requests, so the removal and the addition reach the same object even if
    // the target changes between them.
    const ObjectTeamsTarget target = m_target;
    return api->removeObjectResponseTeam(target, oldId, column)
        .then(guarded(this,
                      [this, api, target, column, newId] {
                          // Set only once the removal succeeded. When replacing 3 with 7, a
                          // refused addition leaves 3 already removed, and this flag makes
                          // changeTeams reload so the column stops showing it.
                          m_partlyDone = true;
                          return api->addObjectResponseTeam(target, newId, column);
                      }))
        .unwrap();
}

QFuture<void> ObjectTeamsController::removeTeam(TeamColumn column, const QString& teamId)
{
    return m_scope.read(objectTeamsApiProvider).removeObjectResponseTeam(m_target, teamId, column);
}

void ObjectTeamsController::pick(TeamColumn column, const std::optional<QString>& teamId)
{
    ObjectTeamsPanelState next = m_state;
    next.pending(column) = teamId;
    set(std::move(next));
}

} // namespace zt
