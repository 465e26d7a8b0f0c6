#pragma once

#include "app/state/Provider.h"

#include <functional>
#include <memory>

namespace zt {

// A started one-shot timer; destroying it cancels it.
class PendingTimer
{
public:
    virtual ~PendingTimer() = default;
};

// Where timed rules get their timers, so that a 2 s or an hourly rule is tested in
// milliseconds.
class Timers
{
public:
    virtual ~Timers() = default;
    // Runs the callback once, after ms, on this thread's event loop, unless the handle is
    // destroyed first.
    virtual std::unique_ptr<PendingTimer> startOneShot(int ms, std::function<void()> callback) = 0;
};

// QTimer by default; tests put their fake in place.
extern const Provider<Timers> timersProvider;

} // namespace zt
