#pragma once

#include "app/CloseAppChoice.h"
#include "app/platform/WindowManager.h"
#include "app/state/ProviderScope.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>

#include <functional>
#include <memory>

namespace zt {

class ConsoleWindow;
class PendingTimer;
struct MonitoringHooks;

// What the navigation shell does once a user is inside the console, apart from drawing: window
// closing and the tray, the UI language on the server, the alerts channel following the session
// and the application's return, and the alarm accent following the new incidents. It lives as
// long as the shell.
class ShellSession : public QObject, public WindowListener
{
public:
    static constexpr int resumeDelayMs = 2000;

    using AskCloseChoice = std::function<QFuture<CloseAppChoice>()>;

    ShellSession(ProviderScope& scope, AskCloseChoice askCloseChoice);
    ~ShellSession() override;

    // The set-up, once: lifecycle observer, window listener, plain close prevented, tray,
    // notification clicks, and on the next turn of the event loop the alerts, the language
    // and the incident counts.
    void start();

    void handleCloseRequest();
    QFuture<void> quitApplication();
    // A click on an incident's desktop notification: the window to the front, then, while the
    // shell lives, page 0 of the new incidents again and the incident opened in the queue.
    QFuture<void> openIncidentFromNotification(const QString& incidentId);

    bool isCloseDialogOpen() const { return m_closeDialogOpen; }
    bool hasPendingResume() const;

    void onWindowCloseRequest() override { handleCloseRequest(); }

private:
    void afterFirstBuild();
    void syncAlertsWithSession();
    // The channel of the company left behind goes; the new company's opens when allowed.
    void restartAlertsAfterCompanySwitch();
    void refreshIncidentCountsIfMonitoring();
    void sendUiLanguage();
    void onResumed();
    void onResumeTimeout();
    void cancelResumeTimer();
    bool mayMonitor() const;

    ProviderScope& m_scope;
    AskCloseChoice m_askCloseChoice;
    WindowManager* m_window = nullptr;
    ConsoleWindow* m_consoleWindow = nullptr;
    const MonitoringHooks* m_hooks = nullptr;
    bool m_started = false;
    bool m_closeDialogOpen = false;
    std::unique_ptr<PendingTimer> m_resumeTimer;
    int m_lifecycleObserver = 0;
    Subscription m_authListener;
    Subscription m_localeListener;
    Subscription m_incidentsListener;
};

} // namespace zt
