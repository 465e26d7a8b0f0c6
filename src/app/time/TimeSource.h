#pragma once

#include "app/time/Clock.h"

#include <functional>
#include <memory>

namespace zt {

class PendingTimer;
class RepeatingTimer;

// The console's one source of time: the wall clock and every timer read it, so that a fake can
// move them together and a 15 s ping or an hourly refresh is tested in milliseconds. Timers run
// on the event loop of the thread that starts them.
class TimeSource : public Clock
{
public:
    // Runs the callback once, after ms, unless the handle is destroyed first.
    virtual std::unique_ptr<PendingTimer> startOneShot(int ms, std::function<void()> callback) = 0;
    // A repeating timer, stopped until its start().
    virtual std::unique_ptr<RepeatingTimer> makeRepeating() = 0;

    // A repeating timer already going.
    std::unique_ptr<RepeatingTimer> startRepeating(int intervalMs, std::function<void()> onTick);
};

} // namespace zt
