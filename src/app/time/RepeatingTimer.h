#pragma once

#include <functional>

namespace zt {

// A repeating call: what ticks a countdown or turns an animation. It is made stopped; destroying
// it stops it.
class RepeatingTimer
{
public:
    virtual ~RepeatingTimer() = default;
    // Calls onTick every intervalMs until stopped; a second start replaces the first, and the
    // interval counts from then.
    virtual void start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

} // namespace zt
