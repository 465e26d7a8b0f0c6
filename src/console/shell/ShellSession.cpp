#include "console/shell/ShellSession.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "api/session/UserApi.h"
#include "app/LocaleNotifier.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/platform/PlatformProviders.h"
#include "app/router/RouterProviders.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/monitoring/MonitoringLive.h"
#include "console/shell/ConsoleWindow.h"
#include "console/shell/MonitoringHooks.h"
#include "console/tray/TrayService.h"
#include "kit/AlarmAccent.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace zt {

namespace {

bool isCompanySwitch(const AuthState& before, const AuthState& after)
{
    return before.session && after.session &&
           (before.session->companyId != after.session->companyId ||
            before.session->personal != after.session->personal);
}

} // namespace

ShellSession::ShellSession(ProviderScope& scope, AskCloseChoice askCloseChoice)
    : m_scope(scope), m_askCloseChoice(std::move(askCloseChoice))
{
}

ShellSession::~ShellSession()
{
    if (!m_started)
        return;
    cancelResumeTimer();
    m_scope.read(appLifecycleProvider).removeObserver(m_lifecycleObserver);
    m_window->removeListener(this);
    m_window->setPreventClose(false);
    AlarmAccent::set(false);
    // The tray icon stays; without the shell its quit needs no resume timer cancelled.
    TrayService& tray = m_scope.read(trayServiceProvider);
    ConsoleWindow* window = m_consoleWindow;
    tray.setOnQuit([window] { window->quit(); });
}

void ShellSession::start()
{
    if (m_started)
        return;
    m_started = true;
    m_window = &m_scope.read(windowManagerProvider);
    m_consoleWindow = &m_scope.read(consoleWindowProvider);
    m_hooks = &m_scope.read(monitoringHooksProvider);

    m_lifecycleObserver =
        m_scope.read(appLifecycleProvider).addObserver([this](AppLifecycleState state) {
            if (state == AppLifecycleState::resumed)
                onResumed();
        });
    m_window->addListener(this);
    m_window->setPreventClose(true);

    TrayService& tray = m_scope.read(trayServiceProvider);
    ConsoleWindow* window = m_consoleWindow;
    tray.setOnShow([window] { window->show(); });
    tray.setOnQuit([this] { quitApplication(); });
    tray.ensureTray();

    // The service keeps the handler after the shell has gone (a sign-out): a click then still
    // brings the window to the front, and opens nothing.
    if (m_hooks->setNotificationClickHandler)
        m_hooks->setNotificationClickHandler(
            [session = QPointer<ShellSession>(this),
             window = QPointer<ConsoleWindow>(window)](const QString& incidentId) {
                if (session)
                    session->openIncidentFromNotification(incidentId);
                else if (window)
                    window->show();
            });

    m_authListener =
        m_scope.listen(authProvider, [this](const AuthState& before, const AuthState& after) {
            if (isCompanySwitch(before, after)) {
                // On the next turn: the switch resets what belonged to the old company right
                // after the new session is in place, and the channel must read the new one.
                QTimer::singleShot(0, this, [this] { restartAlertsAfterCompanySwitch(); });
                return;
            }
            syncAlertsWithSession();
        });
    m_localeListener = m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) {
        m_scope.read(trayServiceProvider).refreshMenu();
        sendUiLanguage();
    });
    m_incidentsListener =
        m_scope.listen(newIncidentsWaitingProvider, [](const bool&, const bool& waiting) {
            if (AlarmAccent::isSet() != waiting)
                AlarmAccent::set(waiting);
        });
    AlarmAccent::set(m_scope.read(newIncidentsWaitingProvider));

    // Once the shell's first build is done, before anything else is handled.
    QTimer::singleShot(0, this, [this] { afterFirstBuild(); });
}

void ShellSession::afterFirstBuild()
{
    syncAlertsWithSession();
    // Right after sign-in: what the company lets its installers reach decides which tabs an
    // object card shows, and the card should not open with a tab that vanishes a moment later.
    m_scope.notifier(installerSettingsProvider);
    sendUiLanguage();
    refreshIncidentCountsIfMonitoring();
}

void ShellSession::refreshIncidentCountsIfMonitoring()
{
    if (mayMonitor() && m_hooks->refreshIncidentCounts)
        m_hooks->refreshIncidentCounts().onFailed([](const std::exception& error) {
            // The counts stay as they were.
            appLogger().warning(QStringLiteral("Incident counts could not be refreshed: ") +
                                QString::fromUtf8(error.what()));
        });
}

bool ShellSession::mayMonitor() const
{
    return canOpenArea(m_scope.read(authProvider), AppArea::monitoring);
}

void ShellSession::syncAlertsWithSession()
{
    if (mayMonitor()) {
        if (m_hooks->connectAlertsIfAllowed)
            m_hooks->connectAlertsIfAllowed();
    } else if (m_hooks->disconnectAlerts) {
        m_hooks->disconnectAlerts();
    }
}

void ShellSession::restartAlertsAfterCompanySwitch()
{
    if (mayMonitor()) {
        if (m_hooks->reconnectAlerts)
            m_hooks->reconnectAlerts();
    } else if (m_hooks->disconnectAlerts) {
        m_hooks->disconnectAlerts();
    }
    // The new company's waiting incidents are counted at once, as at sign-in: on a tab other
    // than the queue its badge and the alarm accent would otherwise say nothing waits there.
    refreshIncidentCountsIfMonitoring();
}

void ShellSession::sendUiLanguage()
{
    const QString code = localeCode(m_scope.read(localeProvider));
    // The server only keeps the language for its own messages: a failure is left for the next
    // change or the next sign-in to mend.
    m_scope.read(userApiProvider).setLanguage(code).onFailed([code](const std::exception& error) {
        appLogger().info(QStringLiteral("The UI language %1 was not sent: %2")
                             .arg(code, QString::fromUtf8(error.what())));
    });
}

void ShellSession::onResumed()
{
    cancelResumeTimer();
    m_resumeTimer =
        m_scope.read(timeSourceProvider).startOneShot(resumeDelayMs, [this] { onResumeTimeout(); });
}

void ShellSession::onResumeTimeout()
{
    cancelResumeTimer();
    if (mayMonitor() && m_hooks->reconnectAlerts)
        m_hooks->reconnectAlerts();
}

void ShellSession::cancelResumeTimer()
{
    m_resumeTimer.reset();
}

bool ShellSession::hasPendingResume() const
{
    return m_resumeTimer != nullptr;
}

void ShellSession::handleCloseRequest()
{
    if (m_closeDialogOpen)
        return;
    m_closeDialogOpen = true;
    m_askCloseChoice()
        .then(guarded(this,
                      [this](QFuture<CloseAppChoice> asked) {
                          m_closeDialogOpen = false;
                          CloseAppChoice choice = CloseAppChoice::cancel;
                          try {
                              choice = asked.result();
                          } catch (const std::exception& error) {
                              appLogger().error(QStringLiteral("The close dialog failed: ") +
                                                QString::fromUtf8(error.what()));
                          }
                          switch (choice) {
                          case CloseAppChoice::minimize:
                              m_consoleWindow->minimizeToTray();
                              break;
                          case CloseAppChoice::exit:
                              quitApplication();
                              break;
                          case CloseAppChoice::cancel:
                              break;
                          }
                      }))
        .onFailed([](const OwnerGone&) {});
}

QFuture<void> ShellSession::quitApplication()
{
    cancelResumeTimer();
    return m_consoleWindow->quit();
}

QFuture<void> ShellSession::openIncidentFromNotification(const QString& incidentId)
{
    m_consoleWindow->show();
    QFuture<void> reloaded =
        m_hooks->reloadNewIncidents ? m_hooks->reloadNewIncidents() : readyFuture();
    return reloaded
        .then(guarded(this,
                      [this, incidentId](QFuture<void> done) {
                          try {
                              done.waitForFinished();
                          } catch (const std::exception& error) {
                              // The incident is opened all the same; the queue shows its error.
                              appLogger().warning(QStringLiteral("New incidents not reloaded: ") +
                                                  QString::fromUtf8(error.what()));
                          }
                          m_scope.read(routerProvider).go(notifiedIncidentLocation(incidentId));
                      }))
        .onFailed([](const OwnerGone&) {});
}

} // namespace zt
