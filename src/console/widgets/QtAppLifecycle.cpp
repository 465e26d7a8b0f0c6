/*
 * Turns Qt's four application states into three lifecycle states, hidden and suspended both
 * becoming hidden, and passes each signalled change to the observers. They are told in the order
 * they were added, because the map is sorted by rising id.
 */
#include "console/widgets/QtAppLifecycle.h"

#include <QtGui/QGuiApplication>

namespace zt {

namespace {
AppLifecycleState lifecycleState(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::resumed;
    case Qt::ApplicationInactive:
        return AppLifecycleState::inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        break;
    }
    return AppLifecycleState::hidden;
}
} // namespace

QtAppLifecycle::QtAppLifecycle()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                const AppLifecycleState next = lifecycleState(state);
                // An observer may remove itself while it is told.
                const auto observers = m_observers;
                for (const auto& [id, observer] : observers)
                    observer(next);
            });
}

int QtAppLifecycle::addObserver(std::function<void(AppLifecycleState)> observer)
{
    const int id = m_nextId++;
    m_observers.emplace(id, std::move(observer));
    return id;
}

void QtAppLifecycle::removeObserver(int id)
{
    // An unknown id is ignored. An observer removed during a notification is still told once if
    // its turn in the copied map has not come.
    m_observers.erase(id);
}

} // namespace zt
