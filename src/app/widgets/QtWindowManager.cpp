/*
 * Prepares one widget as the main window and shows it on request. waitUntilReadyToShow() defers
 * the native window and apply() to the event loop and calls ready last, so show() belongs in that
 * callback.
 */
#include "app/widgets/QtWindowManager.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace zt {

QtWindowManager::QtWindowManager(QWidget* window) : m_window(window) {}

void QtWindowManager::initialise()
{
    m_window->setAttribute(Qt::WA_NativeWindow);
}

DisplayInfo QtWindowManager::primaryDisplay() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->size(), screen->availableSize()};
}

// The window is the timer's context, so destroying it drops the call. The lambda also uses this,
// so the manager must live until it has run.
void QtWindowManager::waitUntilReadyToShow(const WindowOptions& options,
                                           std::function<void()> ready)
{
    // The native window is created on the next turn of the event loop; start-up goes on.
    QTimer::singleShot(0, m_window, [this, options, ready = std::move(ready)] {
        m_window->winId();
        apply(options);
        if (ready)
            ready();
    });
}

void QtWindowManager::apply(const WindowOptions& options)
{
    // Changing the flags of a window hides it, which is one more reason to apply the options
    // before show().
    m_window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    Qt::WindowStates state = m_window->windowState();
    state &= ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized);
    m_window->setWindowState(state);
    m_window->resize(options.initialSize);
    if (options.centred) {
        // The screen under the mouse pointer is preferred; the primary one stands in.
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame(QPoint(), options.initialSize);
            // A 1280x800 window in an available area of 1920x1040 at the origin gets its top left
            // corner at (320, 120).
            frame.moveCenter(screen->availableGeometry().center());
            m_window->move(frame.topLeft());
        }
    }
    m_window->setMinimumSize(options.minimumSize);
    m_window->setWindowTitle(options.title);
}

void QtWindowManager::show()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtWindowManager::focus()
{
    m_window->activateWindow();
    m_window->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace zt
