/*
 * Turns requests to show, hide or quit into calls on the window, the tray and the monitoring
 * hooks, all held by reference and so required to outlive this object. Quitting is asynchronous:
 * quit starts the teardown, and finishQuit ends it once the notifications' future has finished,
 * normally or with a std::exception. m_quitting is never cleared, so the sequence runs at most
 * once for each object.
 */
#include "console/shell/ConsoleWindow.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/platform/PlatformProviders.h"
#include "console/shell/MonitoringHooks.h"
#include "console/tray/TrayService.h"

namespace zt {

ConsoleWindow::ConsoleWindow(WindowManager& window, TrayService& tray, const MonitoringHooks& hooks)
    : m_window(window), m_tray(tray), m_hooks(hooks)
{
}

void ConsoleWindow::show()
{
    m_window.show();
    m_window.focus();
}

void ConsoleWindow::minimizeToTray()
{
    if (m_tray.ensureTray()) {
        m_window.hide();
        return;
    }
    appLogger().warning(
        QStringLiteral("No system tray to hide the window in; the window is minimised instead"));
    m_window.minimize();
}

QFuture<void> ConsoleWindow::quit()
{
    // The tray and the dialog may both ask; the window closes once.
    if (m_quitting)
        return readyFuture();
    // Set before the hooks run, so a call to quit from inside them returns at once. Such a later
    // caller gets a ready future even though the window may still be open.
    m_quitting = true;
    if (m_hooks.disconnectAlerts)
        m_hooks.disconnectAlerts();
    // An empty hook counts as already finished, so the continuation below takes the same path
    // either way.
    QFuture<void> notificationsClosed =
        m_hooks.closeIncidentNotifications ? m_hooks.closeIncidentNotifications() : readyFuture();
    return notificationsClosed
        .then(guarded(this,
                      [this](QFuture<void> closed) {
                          // The future has already finished here, so this does not block; it only
                          // rethrows a stored exception.
                          try {
                              closed.waitForFinished();
                          } catch (const std::exception& error) {
                              // Quitting goes on: the notifications go with the process anyway.
                              appLogger().warning(
                                  QStringLiteral("Incident notifications could not be closed: ") +
                                  QString::fromUtf8(error.what()));
                          }
                          finishQuit();
                      }))
        .onFailed([](const OwnerGone&) {});
}

void ConsoleWindow::finishQuit()
{
    m_tray.removeIcon();
    // ShellSession prevents plain closing while it runs, so closing has to be allowed again before
    // close() is called.
    m_window.setPreventClose(false);
    m_window.close();
}

const Provider<ConsoleWindow> consoleWindowProvider{"consoleWindowProvider", [](Ref& ref) {
                                                        return std::make_shared<ConsoleWindow>(
                                                            ref.read(windowManagerProvider),
                                                            ref.read(trayServiceProvider),
                                                            ref.read(monitoringHooksProvider));
                                                    }};

} // namespace zt
