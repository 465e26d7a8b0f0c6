#include "kit/screen/Screen.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>

namespace zt {

Screen::Screen(QWidget* parent) : QWidget(parent) {}

Screen::~Screen()
{
    release();
}

void Screen::ensureStarted()
{
    if (m_started || isReleased())
        return;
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

QTimer* Screen::startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(!repeating);
    connect(timer, &QTimer::timeout, this, std::move(onTimeout));
    timer->start(intervalMs);
    m_timers.push_back(timer);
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
    for (QTimer* timer : m_timers)
        timer->stop();
    m_subscriptions.clear();
    const auto hooks = std::move(m_releaseHooks);
    m_releaseHooks.clear();
    for (const auto& hook : hooks)
        hook();
}

} // namespace zt
