/*
 * Runs one repeating timer that calls the reload callback, and swaps it for another when the
 * subscription changes the period.
 */
#include "areas/objects/ObjectsListRefresh.h"

#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"

namespace zt {

ObjectsListRefresh::ObjectsListRefresh(TimeSource& time, std::function<bool()> windowShown,
                                       std::function<void()> reload)
    : m_time(time), m_windowShown(std::move(windowShown)), m_reload(std::move(reload))
{
}

ObjectsListRefresh::~ObjectsListRefresh() = default;

void ObjectsListRefresh::setPeriod(int ms)
{
    if (ms == m_periodMs)
        return;
    m_periodMs = ms;
    // The old timer is released before its successor starts, so two never tick together.
    m_timer.reset();
    m_timer = m_time.startRepeating(ms, [this] { tick(); });
}

void ObjectsListRefresh::followSubscription(bool subscribed)
{
    setPeriod(subscribed ? subscribedPeriodMs : plainPeriodMs);
}

void ObjectsListRefresh::tick()
{
    // Without a windowShown callback the window counts as shown.
    if (m_windowShown && !m_windowShown())
        return;
    if (m_reload)
        m_reload();
}

} // namespace zt
