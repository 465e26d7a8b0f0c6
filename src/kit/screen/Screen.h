#pragma once

#include "app/async/Futures.h"
#include "app/state/ProviderScope.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace zt {

class RepeatingTimer;
class TimeSource;

// The base of every stateful screen, panel and dialog.
//  1. The constructor gives every field its initial value, once.
//  2. start() runs once, before the screen is first shown: whatever depends on its
//     configuration or on the state container (prefilled fields, timers, listeners).
//  3. When the screen goes, its release runs once: timers stop, listeners are removed, the
//     release hooks run in the order they were added. Release hooks run while the derived
//     part is already gone: they may touch only the screen's child widgets and shared objects.
//  4. A step that completes after the release touches nothing: wrap continuations in whileShown().
class Screen : public QWidget
{
public:
    // Timers on the system's time.
    explicit Screen(QWidget* parent = nullptr);
    // Timers on the given time, which outlives the screen: a screen with a scope passes the
    // scope's, so that a test's fake time moves its timers with everything else.
    explicit Screen(TimeSource& time, QWidget* parent = nullptr);
    ~Screen() override;

    bool isStarted() const { return m_started; }
    bool isReleased() const { return !*m_alive; }

    // Starts the screen now if it has not started yet; showing it does the same.
    void ensureStarted();

protected:
    virtual void start() {}

    // A timer that the release stops; the screen may stop or restart it before. A one-shot
    // one is inactive once it has fired.
    RepeatingTimer& startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout);
    // A listener that the release removes.
    void keep(Subscription subscription);
    void onRelease(std::function<void()> hook);

    template <class F> auto whileShown(F step) const
    {
        return guardedBy(std::shared_ptr<const bool>(m_alive), std::move(step));
    }

    bool event(QEvent* event) override;

private:
    void release();

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_started = false;
    TimeSource* m_time;
    std::vector<std::unique_ptr<RepeatingTimer>> m_timers;
    std::vector<Subscription> m_subscriptions;
    std::vector<std::function<void()>> m_releaseHooks;
};

} // namespace zt
