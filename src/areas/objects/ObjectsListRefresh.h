#pragma once

#include <functional>
#include <memory>

namespace zt {

class RepeatingTimer;
class TimeSource;

// The objects page's periodic reload of the list: every 30 s, relaxed to 120 s while the alerts
// channel has confirmed the objects-changed subscription (the changes then arrive by
// themselves). A tick while the window is minimised or hidden in the tray does nothing, so an
// unwatched console does not keep asking the service.
class ObjectsListRefresh
{
public:
    static constexpr int plainPeriodMs = 30'000;
    static constexpr int subscribedPeriodMs = 120'000;

    // windowShown is asked at every tick; the time outlives the refresh.
    ObjectsListRefresh(TimeSource& time, std::function<bool()> windowShown,
                       std::function<void()> reload);
    ~ObjectsListRefresh();
    ObjectsListRefresh(const ObjectsListRefresh&) = delete;
    ObjectsListRefresh& operator=(const ObjectsListRefresh&) = delete;

    // The timer starts anew only when the period changes, so a repeated confirmation does not
    // put the next reload off.
    void setPeriod(int ms);
    void followSubscription(bool subscribed);
    // 0 until the first setPeriod.
    int period() const { return m_periodMs; }

private:
    void tick();

    TimeSource& m_time;
    std::function<bool()> m_windowShown;
    std::function<void()> m_reload;
    std::unique_ptr<RepeatingTimer> m_timer;
    int m_periodMs = 0;
};

} // namespace zt
