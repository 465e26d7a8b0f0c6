/*
 * Keeps the dispatcher's state current from two sources: REST loads repeated by a timer, and
 * frames pushed over a socket. A start settles the company first, then connects the socket and
 * starts the timer; results reach the state through change and fail. Loads overlap, so m_errorOf
 * remembers which step the shown error belongs to. Continuations check gone() before they touch
 * the state, because the notifier may have been discarded while they waited.
 */
#include "areas/dispatch/DispatcherNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/LoggedResult.h"
#include "api/session/AuthNotifier.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "app/state/ProviderScope.h"
#include "app/time/PendingTimer.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/CompanySwitchFollowUps.h"
#include "areas/dispatch/DispatcherApi.h"
#include "areas/dispatch/TeamLocationsFrame.h"
#include "areas/dispatch/TeamLocationsLink.h"
#include "areas/dispatch/TeamLocationsSocket.h"
#include "areas/dispatch/texts/DispatcherTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QPromise>

#include <algorithm>

namespace zt {

const NotifierProvider<DispatcherNotifier> dispatcherProvider{"dispatcherProvider",
                                                              SessionScope{125}};

namespace {

const QString kQueueFailed = QStringLiteral("[GBR-MAP] unassigned load failed");
const QString kTeamsFailed = QStringLiteral("[GBR-MAP] all gbr load failed");
const QString kTasksFailed = QStringLiteral("[GBR-MAP] active tasks load failed");
const QString kAssignFailed = QStringLiteral("[GBR-MAP] auto assign failed: ");
const QString kConnectFailed = QStringLiteral("[GBR-WS] ошибка подключения: ");
// Neither the address nor the token: the address carries the token.
const QString kConnected = QStringLiteral("[GBR-WS] канал позиций ГБР подключён");
const QString kLost = QStringLiteral("[GBR-WS] канал позиций ГБР прервался: ");

// Merges several lambdas into one visitor, so std::visit picks the step by the frame's type, and a
// frame type without a step does not compile.
template <class... F> struct FrameSteps : F...
{
    using F::operator()...;
};

} // namespace

DispatcherState DispatcherNotifier::build()
{
    // Taken while building, so that the dispose handler need not read a provider during disposal.
    const std::shared_ptr<CompanySwitchFollowUps::Owed> owed =
        ref().read(companySwitchFollowUpsProvider).owed();
    ref().onDispose([this, owed] {
        // Connecting counts as in use, just as connected does. While a reconnect is pending the
        // status is disconnected, and no restart is owed.
        const bool linkInUse = state().linkStatus != WsStatus::disconnected;
        // Set before the socket closes, so a loss reported during the closing finds gone() true
        // and schedules no reconnect.
        m_disposed = true;
        closeTeamLocationsSocket();
        // A sign-out drops what is owed with the session; a company switch runs it for the new
        // company, whose dispatcher then picks the channel up where this one leaves it.
        if (linkInUse) {
            // Looks the notifier up in the scope it is handed instead of capturing this, which may
            // be gone by the time the step runs.
            owed->owe(
                [](ProviderScope& scope) { scope.notifier(dispatcherProvider).startDispatcher(); });
        }
    });
    return {};
}

void DispatcherNotifier::change(const DispatcherState::Changes& changes)
{
    // Clearing the error also forgets its step, so m_errorOf never names the owner of an error
    // that has been cleared.
    if (changes.clearError)
        m_errorOf = ErrorOf::none;
    setState(state().copyWith(changes));
}

// The latest failure wins: it replaces another step's error and becomes the owner. clearError is
// forced off so that one write cannot both set and clear the error.
void DispatcherNotifier::fail(ErrorOf step, const QString& text, DispatcherState::Changes changes)
{
    changes.error = text;
    changes.clearError = false;
    m_errorOf = step;
    setState(state().copyWith(changes));
}

DispatcherState::Changes DispatcherNotifier::clearingErrorOf(ErrorOf step,
                                                             DispatcherState::Changes changes)
{
    // If the tasks failed and the teams then load, m_errorOf is tasks and step is teams, so the
    // error stays. A good load of the tasks clears it, and so does the start of the next queue
    // load.
    changes.clearError = m_errorOf == step || m_errorOf == ErrorOf::none;
    return changes;
}

bool DispatcherNotifier::gone() const
{
    return m_disposed || isDisposed();
}

DispatcherApi& DispatcherNotifier::api()
{
    return ref().read(dispatcherApiProvider);
}

TimeSource& DispatcherNotifier::time()
{
    return ref().read(timeSourceProvider);
}

QFuture<void> DispatcherNotifier::startDispatcher()
{
    if (gone() || m_socket)
        return readyFuture();
    // With a company at hand this future finishes only after the first refresh of the lists, so
    // the socket opens after that refresh and not beside it.
    return ensureDispatcherCompany().then([self = QPointer<DispatcherNotifier>(this)] {
        if (!self || self->gone())
            return;
        self->connectTeamLocationsSocket();
        // Runs even when no socket was opened, for instance without an access token, so the lists
        // are refreshed without the channel too.
        self->startRefreshTimer();
    });
}

void DispatcherNotifier::startRefreshTimer()
{
    // Assigning replaces a timer that is already running, so overlapping starts leave one refresh,
    // not two.
    m_refreshTimer = time().startRepeating(refreshPeriodMs, [this] {
        if (!gone())
            refreshDispatcherData();
    });
}

QFuture<void> DispatcherNotifier::ensureDispatcherCompany()
{
    if (gone())
        return readyFuture();
    const QString known = ref().notifier(companyProvider).currentCompanyId();
    if (!known.isEmpty())
        return adoptCompany(known);
    return companyLoaded()
        .then([self = QPointer<DispatcherNotifier>(this)]() -> QFuture<void> {
            if (!self || self->gone())
                return readyFuture();
            // Read again now that the load is over. If the id is still empty, adoptCompany does
            // nothing and the future finishes as usual.
            return self->adoptCompany(self->ref().notifier(companyProvider).currentCompanyId());
        })
        .unwrap();
}

QFuture<void> DispatcherNotifier::companyLoaded()
{
    if (!ref().read(companyProvider).isLoading)
        return ref().notifier(companyProvider).loadCompany();
    // The company's own load is on its way (its first one begins on the next turn): a second
    // request would only fetch the same profile again.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // Shared and created empty, because the listener must cancel the very subscription that listen
    // returns only after the lambda has been made.
    auto waiting = std::make_shared<Subscription>();
    *waiting = ref().scope().listen(
        companyProvider, [promise, waiting](const CompanyState&, const CompanyState& after) {
            // A change that leaves the company loading is passed over; the wait goes on.
            if (after.isLoading)
                return;
            // Carries no result: the caller reads the company id afterwards and copes with an
            // empty one.
            promise->finish();
            waiting->cancel();
        });
    return promise->future();
}

QFuture<void> DispatcherNotifier::adoptCompany(const QString& companyId)
{
    if (companyId.isEmpty())
        return readyFuture();
    // Must come before the refresh: each load takes the id from the state and returns at once when
    // it is empty.
    change({.companyId = companyId});
    return refreshDispatcherData();
}

QFuture<void> DispatcherNotifier::refreshDispatcherData()
{
    if (gone() || state().companyId.isEmpty())
        return readyFuture();
    // A braced list is evaluated left to right, so the queue load, which clears the old error,
    // starts before the other two.
    QList<QFuture<void>> loads{loadAlarmQueue(), loadTeamGroups(), loadActiveAssignments()};
    // The finished futures are dropped, since each load has already turned its own failure into
    // the state's error.
    return QtFuture::whenAll(loads.begin(), loads.end()).then([](const QList<QFuture<void>>&) {});
}

QFuture<void> DispatcherNotifier::loadAlarmQueue()
{
    const QString companyId = state().companyId;
    if (gone() || companyId.isEmpty())
        return readyFuture();
    // Clears any step's error, not just the queue's, so each refresh starts without the previous
    // one's message.
    change({.queueLoading = true, .clearError = true});
    using Alarms = QList<DispatcherAlarm>;
    return whileInUse<Alarms>(
        this, requestOf<Alarms>([&] { return api().fetchUnassignedAlarms(companyId); }),
        [this](QFuture<Alarms>& done) {
            if (gone())
                return;
            const std::optional<Alarms> alarms = loggedResultOf(done, kQueueFailed);
            if (!alarms) {
                // Only the flag and the error are written, so the old queue stays on view.
                fail(ErrorOf::queue, DispatcherTexts::queueLoadFailed(), {.queueLoading = false});
                return;
            }
            const std::optional<QString>& selected = state().selectedAlarmId;
            // With a1 selected and a2 and a3 loaded, no id matches and the selection is cleared.
            // Without a selection this is false and nothing is cleared.
            const bool selectionLeft = selected && std::none_of(alarms->cbegin(), alarms->cend(),
                                                                [&](const DispatcherAlarm& a) {
                                                                    return a.id == *selected;
                                                                });
            // Leaves the error alone: the start of this load cleared the old one, and one set
            // since then by an overlapping load must stay visible.
            change({.queue = *alarms, .queueLoading = false, .clearSelectedAlarm = selectionLeft});
        });
}

QFuture<void> DispatcherNotifier::loadTeamGroups()
{
    const QString companyId = state().companyId;
    if (gone() || companyId.isEmpty())
        return readyFuture();
    using Teams = QList<DispatcherTeam>;
    return whileInUse<Teams>(
        this, requestOf<Teams>([&] { return api().fetchActiveTeams(companyId); }),
        [this](QFuture<Teams>& done) {
            if (gone())
                return;
            // Unlike the queue, the teams touch the error only once their answer is there, and a
            // success clears no other step's error.
            if (const std::optional<Teams> teams = loggedResultOf(done, kTeamsFailed))
                change(clearingErrorOf(ErrorOf::teams, {.teams = *teams}));
            else
                fail(ErrorOf::teams, DispatcherTexts::teamsLoadFailed());
        });
}

QFuture<void> DispatcherNotifier::loadActiveAssignments()
{
    const QString companyId = state().companyId;
    if (gone() || companyId.isEmpty())
        return readyFuture();
    using Tasks = QList<AlarmAssignment>;
    return whileInUse<Tasks>(
        this, requestOf<Tasks>([&] { return api().fetchActiveAlarms(companyId); }),
        [this](QFuture<Tasks>& done) {
            if (gone())
                return;
            const std::optional<Tasks> tasks = loggedResultOf(done, kTasksFailed);
            if (!tasks) {
                fail(ErrorOf::tasks, DispatcherTexts::assignmentsLoadFailed());
                return;
            }
            // In the service's order, so that a later task of one team replaces an earlier one.
            QMap<QString, AlarmAssignment> byTeam;
            // For task 1 of team A, task 2 of team B and task 3 of team A, the map ends with task
            // 3 for A and task 2 for B.
            for (const AlarmAssignment& task : *tasks)
                byTeam.insert(task.gbrUserId, task);
            // The map is replaced as a whole, so a team whose task is no longer listed drops out.
            change(clearingErrorOf(ErrorOf::tasks, {.assignments = byTeam}));
        });
}

QFuture<void> DispatcherNotifier::autoAssignAlarm()
{
    // A copy, because the change below replaces the state it comes from.
    const std::optional<QString> alarmId = state().selectedAlarmId;
    if (gone() || !alarmId || alarmId->isEmpty())
        return readyFuture();
    change({.autoAssigning = true, .clearError = true});
    using Answer = std::optional<AlarmAssignment>;
    QFuture<Answer> request = requestOf<Answer>([&] { return api().requestAutoAssign(*alarmId); });
    const QPointer<DispatcherNotifier> self(this);
    // Takes the future instead of its value, so the step also runs after a failed request:
    // result() then throws the failure inside the try. A continuation taking the value would be
    // skipped, leaving autoAssigning set.
    return request
        .then([self](QFuture<Answer> done) -> QFuture<void> {
            if (!self || self->gone())
                return readyFuture();
            Answer answer;
            try {
                answer = done.result();
            } catch (...) {
                appLogger().warning(kAssignFailed + errorTextForm(std::current_exception()));
                self->fail(ErrorOf::assignment, DispatcherTexts::autoAssignFailed(),
                           {.autoAssigning = false});
                return readyFuture();
            }
            // The queue first: its reload drops the selection of an alarm that has left it.
            return self->loadAlarmQueue()
                .then([self]() -> QFuture<void> {
                    return self && !self->gone() ? self->loadActiveAssignments() : readyFuture();
                })
                .unwrap()
                .then([self, answer] {
                    if (!self || self->gone())
                        return;
                    // Reached after a failed reload as well, since the loads keep their failures
                    // to themselves. The flag thus covers the request and both reloads.
                    DispatcherState::Changes finished{.autoAssigning = false};
                    // An answer without a team leaves the selected team and the tab as they are.
                    if (answer && !answer->gbrUserId.isEmpty()) {
                        finished.selectedTeamId = answer->gbrUserId;
                        finished.mapTab = DispatcherMapTab::gbr;
                    }
                    self->change(finished);
                });
        })
        .unwrap();
}

void DispatcherNotifier::selectTeam(const QString& userId)
{
    change({.selectedTeamId = userId});
}

void DispatcherNotifier::selectAlarm(const QString& alarmId)
{
    change({.selectedAlarmId = alarmId, .mapTab = DispatcherMapTab::alarms});
}

void DispatcherNotifier::setMapTab(DispatcherMapTab tab)
{
    change({.mapTab = tab});
}

void DispatcherNotifier::setGbrTab(DispatcherGbrTab tab)
{
    change({.gbrTab = tab});
}

void DispatcherNotifier::connectTeamLocationsSocket()
{
    // At most one socket and one listener: a start that meets a socket does nothing, and a start
    // during the wait for a reconnect connects at once and cancels that reconnect, so the two
    // never both open one.
    if (gone() || m_socket)
        return;
    const AuthState& auth = ref().read(authProvider);
    // Without a token nothing is opened and no retry is scheduled. A reconnect that ends here
    // stops the retries until the next call.
    if (!auth.session || auth.session->accessToken.isEmpty())
        return;
    m_reconnectTimer.reset();
    change({.linkStatus = WsStatus::connecting});
    try {
        m_socket = openTeamLocationsSocket(auth.session->accessToken);
        // The callbacks hold a bare this. They rely on dropSocket, which disposal also reaches, to
        // stop the listener before the socket goes.
        m_socket->listen({.frame = [this](const QString& frame) { onTeamLocationsMessage(frame); },
                          .lost =
                              [this](const QString& why) {
                                  appLogger().info(kLost + why);
                                  scheduleTeamLocationsReconnect();
                              }});
        change({.linkStatus = WsStatus::connected});
        appLogger().info(kConnected);
    } catch (...) {
        appLogger().warning(kConnectFailed + errorTextForm(std::current_exception()));
        // A failure to open or to listen takes the same way as a later loss; a socket already
        // stored is dropped there.
        scheduleTeamLocationsReconnect();
    }
}

std::unique_ptr<TeamLocationsLink>
DispatcherNotifier::openTeamLocationsSocket(const QString& accessToken)
{
    return ref().read(teamLocationsSocketOpenerProvider).open(accessToken);
}

void DispatcherNotifier::scheduleTeamLocationsReconnect()
{
    if (gone())
        return;
    // The refresh keeps running meanwhile.
    dropSocket();
    change({.linkStatus = WsStatus::disconnected});
    // A loss at 0 ms leads to a new attempt at 5000 ms. An attempt that fails comes back here, so
    // retries follow at a fixed delay with no limit on their number. Assigning replaces a waiting
    // timer, which keeps it to one pending reconnect.
    m_reconnectTimer = time().startOneShot(reconnectDelayMs, [this] {
        m_reconnectTimer.reset();
        if (!gone())
            connectTeamLocationsSocket();
    });
}

// The full stop: the refresh ends together with the channel, whereas a lost link drops the socket
// alone.
void DispatcherNotifier::closeTeamLocationsSocket()
{
    m_reconnectTimer.reset();
    m_refreshTimer.reset();
    dropSocket();
}

void DispatcherNotifier::dropSocket()
{
    if (!m_socket)
        return;
    // Moved out first: closing may report the loss at once, which must find no socket.
    const std::unique_ptr<TeamLocationsLink> socket = std::move(m_socket);
    // Silenced before closing, so that a deliberate close is not taken for a loss and answered
    // with a reconnect.
    socket->stopListening();
    try {
        socket->close();
    } catch (...) {
        // Closing a socket that has already failed changes nothing.
    }
}

void DispatcherNotifier::onTeamLocationsMessage(const QString& frame)
{
    if (gone())
        return;
    const std::optional<TeamLocationsFrame> read = readTeamLocationsFrame(frame, time().nowMs());
    // An unreadable frame is passed over; the socket and the state stay as they are.
    if (!read)
        return;
    // A snapshot replaces all positions and an update sets one team's. A task notice is only a
    // signal here, so the tasks are fetched anew.
    std::visit(
        FrameSteps{[this](const TeamLocationsSnapshot& snapshot) {
                       change({.locations = snapshot.locations, .companyId = snapshot.companyId});
                       // The id is in the state by now, which the refresh needs, as its loads read
                       // it from there. A snapshot without an id starts no refresh.
                       if (snapshot.companyId)
                           refreshDispatcherData();
                   },
                   [this](const TeamLocationUpdate& update) {
                       // Copied, changed and written back, so the change goes through setState. A
                       // user id not yet in the map adds an entry, a known one is overwritten.
                       QMap<QString, TeamLocation> locations = state().locations;
                       locations.insert(update.location.userId, update.location);
                       change({.locations = std::move(locations)});
                   },
                   [this](const TeamTasksChanged&) { loadActiveAssignments(); }},
        *read);
}

} // namespace zt
