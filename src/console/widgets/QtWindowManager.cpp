#include "console/widgets/QtWindowManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace zt {

QtWindowManager::QtWindowManager(QWidget* window) : m_window(window)
{
    m_window->installEventFilter(this);
}

QtWindowManager::~QtWindowManager()
{
    m_window->removeEventFilter(this);
}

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
    m_window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    Qt::WindowStates state = m_window->windowState();
    state &= ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized);
    m_window->setWindowState(state);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QSize size = options.initialSize;
    // Where nothing maximises the window (a desktop without a window manager), it still fits;
    // it is also the size it comes back to from maximised.
    if (options.maximised && screen)
        size = size.boundedTo(screen->availableGeometry().size());
    m_window->resize(size);
    if (options.centred && screen)
        m_window->move(placeInWorkArea(size, screen->availableGeometry()));
    m_window->setMinimumSize(options.minimumSize);
    m_window->setWindowTitle(options.title);
    if (options.maximised)
        m_window->setWindowState(state | Qt::WindowMaximized);
}

void QtWindowManager::show()
{
    if (m_window->isMinimized())
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtWindowManager::focus()
{
    m_window->activateWindow();
    // A field of the page may hold the focus already (the sign-in form's login): the window
    // takes it only when nothing inside does.
    QWidget* current = m_window->focusWidget();
    if (!current || current == m_window)
        m_window->setFocus(Qt::ActiveWindowFocusReason);
}

void QtWindowManager::hide()
{
    m_window->hide();
}

void QtWindowManager::minimize()
{
    m_window->showMinimized();
}

void QtWindowManager::close()
{
    m_window->close();
    // A window hidden in the tray closes without Qt's last-window signal; the console ends
    // either way.
    QCoreApplication::quit();
}

bool QtWindowManager::isVisible() const
{
    return m_window->isVisible() && !m_window->isMinimized();
}

bool QtWindowManager::isFocused() const
{
    return m_window->isActiveWindow();
}

void QtWindowManager::setPreventClose(bool prevent)
{
    m_preventClose = prevent;
}

void QtWindowManager::addListener(WindowListener* listener)
{
    m_listeners.push_back(listener);
}

void QtWindowManager::removeListener(WindowListener* listener)
{
    std::erase(m_listeners, listener);
}

bool QtWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::Close || !m_preventClose)
        return QObject::eventFilter(watched, event);
    event->ignore();
    // A listener may remove itself while it is told.
    const std::vector<WindowListener*> listeners = m_listeners;
    for (WindowListener* listener : listeners)
        listener->onWindowCloseRequest();
    return true;
}

} // namespace zt
