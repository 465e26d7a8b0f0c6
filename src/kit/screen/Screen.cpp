/*
 * Gives a widget a start and a release that each happen once, the first on its first polish or
 * show, the second in its destructor. What the screen collects in between (timers, subscriptions,
 * hooks) is held here and let go by release() in that order.
 */
#include "kit/screen/Screen.h"

#include "app/time/RepeatingTimer.h"
#include "app/time/SystemTimeSource.h"

#include <QtCore/QEvent>

namespace zt {

Screen::Screen(QWidget* parent) : Screen(systemTimeSource(), parent) {}

Screen::Screen(TimeSource& time, QWidget* parent) : QWidget(parent), m_time(&time) {}

Screen::~Screen()
{
    release();
}

void Screen::ensureStarted()
{
    if (m_started || isReleased())
        return;
    // Set before start(), so that a show event raised inside start() does not run it again.
    m_started = true;
    start();
}

bool Screen::event(QEvent* event)
{
    // Polish comes once, before the first show.
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
        ensureStarted();
    return QWidget::event(event);
}

RepeatingTimer& Screen::startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout)
{
    RepeatingTimer& timer = *m_timers.emplace_back(m_time->makeRepeating());
    if (repeating) {
        timer.start(intervalMs, std::move(onTimeout));
    } else {
        // Stopped first, so onTimeout already finds the timer inactive.
        timer.start(intervalMs, [&timer, onTimeout = std::move(onTimeout)] {
            timer.stop();
            onTimeout();
        });
    }
    return timer;
}

void Screen::keep(Subscription subscription)
{
    if (isReleased())
        return;
    m_subscriptions.push_back(std::move(subscription));
}

void Screen::onRelease(std::function<void()> hook)
{
    m_releaseHooks.push_back(std::move(hook));
}

void Screen::release()
{
    if (isReleased())
        return;
    *m_alive = false;
    m_timers.clear();
    m_subscriptions.clear();
    // Moved out first, so a hook that adds another does not change the list being walked.
    const auto hooks = std::move(m_releaseHooks);
    m_releaseHooks.clear();
    for (const auto& hook : hooks)
        hook();
}

} // namespace zt
