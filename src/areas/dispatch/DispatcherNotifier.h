#pragma once

#include "app/state/Notifier.h"
#include "app/state/Provider.h"
#include "areas/dispatch/DispatcherState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <memory>

namespace zt {

class DispatcherApi;
class PendingTimer;
class RepeatingTimer;
class TeamLocationsLink;
class TimeSource;

// The dispatcher's workstation: owns its DispatcherState, keeps the three lists fresh with an
// 8 s refresh, holds the team-locations socket and opens it again 5 s after a loss, and offers
// what the map and the side panel call. It lives in the root scope until a sign-out or a
// company switch discards it, which closes the socket and stops both timers; leaving the map
// keeps it running. None of its operations fails: a failed load keeps the old list and sets
// the error the side panel shows.
class DispatcherNotifier : public Notifier<DispatcherState>
{
public:
    static constexpr int refreshPeriodMs = 8000;
    static constexpr int reconnectDelayMs = 5000;

    // Ensures the company, connects the socket and starts the refresh, whose first tick comes
    // one period after the start. Does nothing while a socket is open.
    QFuture<void> startDispatcher();
    // Takes the current company's id (loading the company when none is loaded yet, or waiting
    // for the load already on its way) and, when there is one, refreshes the lists for it.
    QFuture<void> ensureDispatcherCompany();
    // The three loads at once, finished when all three are; nothing without a company.
    QFuture<void> refreshDispatcherData();
    QFuture<void> loadAlarmQueue();
    QFuture<void> loadTeamGroups();
    QFuture<void> loadActiveAssignments();
    // Has the service assign a team to the selected alarm, then reloads the queue and the
    // tasks; an answer that names a team selects it on the teams tab. The camera stays.
    QFuture<void> autoAssignAlarm();

    void selectTeam(const QString& userId);
    // Also shows the queue tab.
    void selectAlarm(const QString& alarmId);
    void setMapTab(DispatcherMapTab tab);
    void setGbrTab(DispatcherGbrTab tab);

    // The channel's steps, as the session's live channels describe them.
    void connectTeamLocationsSocket();
    void scheduleTeamLocationsReconnect();
    void closeTeamLocationsSocket();
    void onTeamLocationsMessage(const QString& frame);
    // Opens the socket at the channel's address for the token; it is opening, not yet open.
    // Throws TeamLocationsOpenFailure when the service's address is refused.
    std::unique_ptr<TeamLocationsLink> openTeamLocationsSocket(const QString& accessToken);

    // A socket is held: open, or opening.
    bool hasSocket() const { return m_socket != nullptr; }
    // A reconnect is waiting for its 5 s.
    bool reconnectPending() const { return m_reconnectTimer != nullptr; }
    bool refreshRunning() const { return m_refreshTimer != nullptr; }

protected:
    DispatcherState build() override;

private:
    // Which step's failure the error tells of.
    enum class ErrorOf
    {
        none,
        queue,
        teams,
        tasks,
        assignment,
    };

    void change(const DispatcherState::Changes& changes);
    void fail(ErrorOf step, const QString& text, DispatcherState::Changes changes = {});
    // The step loaded: an error of its own is over. Another step's error stays, or the refresh's
    // three overlapping loads would hide a failed one behind the two that succeed.
    DispatcherState::Changes clearingErrorOf(ErrorOf step, DispatcherState::Changes changes);
    bool gone() const;
    DispatcherApi& api();
    TimeSource& time();
    // The company's load in flight, else a new one.
    QFuture<void> companyLoaded();
    QFuture<void> adoptCompany(const QString& companyId);
    void startRefreshTimer();
    // Cancels the listener, closes the socket's sending side and lets the socket go.
    void dropSocket();

    std::unique_ptr<TeamLocationsLink> m_socket;
    std::unique_ptr<PendingTimer> m_reconnectTimer;
    std::unique_ptr<RepeatingTimer> m_refreshTimer;
    // Set once, when a sign-out or a company switch discards the notifier: any step still on
    // its way then does nothing.
    bool m_disposed = false;
    ErrorOf m_errorOf = ErrorOf::none;
};

// In the root scope; a sign-out and a company switch discard it. When the link was in use at a
// company switch, the switch starts the new company's notifier (CompanySwitchFollowUps).
extern const NotifierProvider<DispatcherNotifier> dispatcherProvider;

} // namespace zt
