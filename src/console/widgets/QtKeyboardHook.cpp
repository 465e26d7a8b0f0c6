#include "console/widgets/QtKeyboardHook.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>

namespace zt {

QtKeyboardHook::~QtKeyboardHook()
{
    if (!m_handlers.empty() && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

int QtKeyboardHook::addHandler(Handler handler)
{
    if (m_handlers.empty() && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    const int id = m_nextId++;
    m_handlers.emplace(id, std::move(handler));
    return id;
}

void QtKeyboardHook::removeHandler(int id)
{
    if (m_handlers.erase(id) == 0)
        return;
    if (m_handlers.empty() && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

HardwareKey QtKeyboardHook::hardwareKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    HardwareKey key;
    key.key = event.key();
    key.keypad = modifiers.testFlag(Qt::KeypadModifier);
    key.control = modifiers.testFlag(Qt::ControlModifier);
    key.meta = modifiers.testFlag(Qt::MetaModifier);
    key.alt = modifiers.testFlag(Qt::AltModifier);
    key.shift = modifiers.testFlag(Qt::ShiftModifier);
    if (event.type() == QEvent::KeyRelease)
        key.phase = KeyPhase::up;
    else
        key.phase = event.isAutoRepeat() ? KeyPhase::repeat : KeyPhase::down;
    return key;
}

bool QtKeyboardHook::eventFilter(QObject* watched, QEvent* event)
{
    // One key press reaches the filter once for each object it travels through (the window,
    // the widget with the focus, the embedded widget behind a view): the first handler that
    // takes it ends its way there, so it acts once.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const HardwareKey key = hardwareKey(*static_cast<QKeyEvent*>(event));
        // A handler may remove itself, or another, while it is told.
        const auto handlers = m_handlers;
        for (const auto& [id, handler] : handlers) {
            if (handler(key)) {
                event->accept();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zt
