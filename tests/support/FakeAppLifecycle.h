/*
 * Plays application lifecycle changes by hand: observers register under ids counted up from 1, and
 * enter() passes a state to them in that order.
 */
#pragma once

#include "app/platform/AppLifecycle.h"

#include <map>

namespace zt::testing {

class FakeAppLifecycle : public AppLifecycle
{
public:
    int addObserver(std::function<void(AppLifecycleState)> observer) override
    {
        const int id = m_nextId++;
        m_observers.emplace(id, std::move(observer));
        return id;
    }
    void removeObserver(int id) override { m_observers.erase(id); }

    void enter(AppLifecycleState state)
    {
        // Iterates over a copy, so an observer may add or remove observers while it is called.
        const auto observers = m_observers;
        for (const auto& [id, observer] : observers)
            observer(state);
    }
    int observerCount() const { return int(m_observers.size()); }

private:
    std::map<int, std::function<void(AppLifecycleState)>> m_observers;
    int m_nextId = 1;
};

} // namespace zt::testing
