#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>

#include <functional>

namespace zt {

class WindowManager;
class TrayService;
struct MonitoringHooks;

// The window actions that outlive a signed-in shell: the tray icon stays after a sign-out and
// must still show the window or quit.
class ConsoleWindow : public QObject
{
public:
    ConsoleWindow(WindowManager& window, TrayService& tray, const MonitoringHooks& hooks);

    // Shows the window as the active one, then gives it the keyboard focus.
    void show();
    // Sets the tray up once more if needed, then hides the window; the process and every
    // connection go on. A desktop without a tray would leave the window nowhere to come back
    // from, so there it is only minimised.
    void minimizeToTray();
    // In order: the alerts channel, the incident notifications (waited for), the tray icon,
    // the plain close allowed again, the window closed.
    QFuture<void> quit();

private:
    void finishQuit();

    WindowManager& m_window;
    TrayService& m_tray;
    const MonitoringHooks& m_hooks;
    bool m_quitting = false;
};

extern const Provider<ConsoleWindow> consoleWindowProvider;

} // namespace zt
