#pragma once

#include "app/time/PendingTimer.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace zt::testing {

// A time source that stands still until the test moves it; the clock and every timer move
// together. Handles may outlive it: they then do nothing.
class FakeTime : public TimeSource
{
public:
    explicit FakeTime(QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000))
        : m_start(std::move(start)), m_startMs(m_start.toMSecsSinceEpoch()),
          m_state(std::make_shared<State>())
    {
    }

    QDateTime now() const override { return m_start.addMSecs(m_state->elapsedMs); }
    qint64 nowMs() const override { return m_startMs + m_state->elapsedMs; }

    std::unique_ptr<PendingTimer> startOneShot(int ms, std::function<void()> callback) override
    {
        const int id = m_state->nextId++;
        m_state->schedule(id, ms, 0, std::move(callback));
        return std::make_unique<OneShot>(m_state, id);
    }

    std::unique_ptr<RepeatingTimer> makeRepeating() override
    {
        return std::make_unique<Repeating>(m_state, m_state->nextId++);
    }

    // Moves the clock on by ms and fires, in order of their time, every timer due by then: a
    // repeating timer as often as its interval fits, a timer that a callback starts as soon as
    // it is due. Each callback sees the clock at its own time.
    void advanceMs(qint64 ms)
    {
        State& state = *m_state;
        const qint64 until = state.elapsedMs + ms;
        for (;;) {
            const auto next = std::min_element(
                state.timers.begin(), state.timers.end(), [](const auto& a, const auto& b) {
                    return std::pair(a.second.dueMs, a.second.order) <
                           std::pair(b.second.dueMs, b.second.order);
                });
            if (next == state.timers.end() || next->second.dueMs > until)
                break;
            state.elapsedMs = next->second.dueMs;
            // The callback may stop, restart or destroy its own timer: it runs from a copy.
            std::function<void()> callback = next->second.callback;
            if (next->second.intervalMs > 0)
                state.schedule(next->first, next->second.intervalMs, next->second.intervalMs,
                               next->second.callback);
            else
                state.timers.erase(next);
            callback();
        }
        state.elapsedMs = until;
    }
    void advanceSecond() { advanceMs(1000); }

    // Timers that will fire if time moves on: one-shots not yet fired, repeating ones going.
    int pendingCount() const { return int(m_state->timers.size()); }
    int repeatingCount() const
    {
        return int(std::count_if(m_state->timers.begin(), m_state->timers.end(),
                                 [](const auto& entry) { return entry.second.intervalMs > 0; }));
    }
    // How far away the next timer is; nothing when none is pending.
    std::optional<qint64> msUntilNextTimer() const
    {
        std::optional<qint64> next;
        for (const auto& [id, timer] : m_state->timers)
            next = std::min(next.value_or(timer.dueMs), timer.dueMs);
        if (next)
            *next -= m_state->elapsedMs;
        return next;
    }

private:
    struct Timer
    {
        qint64 dueMs;
        // Among timers due at the same moment, the one scheduled first fires first.
        quint64 order;
        // 0 for a one-shot.
        int intervalMs;
        std::function<void()> callback;
    };

    struct State
    {
        qint64 elapsedMs = 0;
        int nextId = 1;
        quint64 nextOrder = 0;
        std::map<int, Timer> timers;

        void schedule(int id, int delayMs, int intervalMs, std::function<void()> callback)
        {
            timers[id] = Timer{elapsedMs + std::max(delayMs, 0), nextOrder++, intervalMs,
                               std::move(callback)};
        }
    };

    class OneShot : public PendingTimer
    {
    public:
        OneShot(std::weak_ptr<State> state, int id) : m_state(std::move(state)), m_id(id) {}
        ~OneShot() override
        {
            if (auto state = m_state.lock())
                state->timers.erase(m_id);
        }

    private:
        std::weak_ptr<State> m_state;
        int m_id;
    };

    class Repeating : public RepeatingTimer
    {
    public:
        Repeating(std::weak_ptr<State> state, int id) : m_state(std::move(state)), m_id(id) {}
        ~Repeating() override { stop(); }

        void start(int intervalMs, std::function<void()> onTick) override
        {
            // A zero interval would fire without end within one advance; the fake takes 1 ms.
            const int interval = std::max(intervalMs, 1);
            if (auto state = m_state.lock())
                state->schedule(m_id, interval, interval, std::move(onTick));
        }
        void stop() override
        {
            if (auto state = m_state.lock())
                state->timers.erase(m_id);
        }
        bool isActive() const override
        {
            auto state = m_state.lock();
            return state && state->timers.count(m_id) > 0;
        }

    private:
        std::weak_ptr<State> m_state;
        int m_id;
    };

    QDateTime m_start;
    // Read once: telling a local time's instant asks the system's zone every time.
    qint64 m_startMs;
    std::shared_ptr<State> m_state;
};

} // namespace zt::testing
