/*
 * Keeps one-shot callbacks by id beside a clock that starts at 0 and moves only in advanceMs().
 * startOneShot() files an entry and returns a handle. The entry leaves when it fires or when the
 * handle is destroyed, whichever comes first.
 */
#pragma once

#include "app/time/Timers.h"

#include <map>
#include <memory>

namespace zt::testing {

// Timers that fire only when the test moves time on.
class FakeTimers : public Timers
{
public:
    std::unique_ptr<PendingTimer> startOneShot(int ms, std::function<void()> callback) override
    {
        const int id = m_nextId++;
        m_pending.emplace(id, Entry{m_nowMs + ms, std::move(callback)});
        return std::make_unique<Handle>(this, id);
    }

    // Fires, in order of their time, every timer due within the next ms.
    void advanceMs(qint64 ms)
    {
        const qint64 until = m_nowMs + ms;
        for (;;) {
            auto next = m_pending.end();
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                // The strict comparison leaves a tie with the lower id, the timer started first.
                if (it->second.dueMs <= until &&
                    (next == m_pending.end() || it->second.dueMs < next->second.dueMs))
                    next = it;
            }
            if (next == m_pending.end())
                break;
            m_nowMs = next->second.dueMs;
            std::function<void()> callback = std::move(next->second.callback);
            // Erased before the call, so the callback may destroy its own handle or start timers,
            // which fire in this same advance if due by its end.
            m_pending.erase(next);
            callback();
        }
        m_nowMs = until;
    }

    int pendingCount() const { return int(m_pending.size()); }

private:
    struct Entry
    {
        qint64 dueMs;
        std::function<void()> callback;
    };

    class Handle : public PendingTimer
    {
    public:
        Handle(FakeTimers* owner, int id) : m_owner(owner), m_id(id) {}
        // Once the timer has fired the id is gone and this erases nothing. The owner must outlive
        // the handle.
        ~Handle() override { m_owner->m_pending.erase(m_id); }

    private:
        FakeTimers* m_owner;
        int m_id;
    };

    qint64 m_nowMs = 0;
    int m_nextId = 1;
    std::map<int, Entry> m_pending;
};

} // namespace zt::testing
