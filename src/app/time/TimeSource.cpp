/*
 * Makes a repeating timer, starts it and hands its ownership to the caller; makeRepeating() must
 * not return null.
 */
#include "app/time/TimeSource.h"

#include "app/time/RepeatingTimer.h"

namespace zt {

std::unique_ptr<RepeatingTimer> TimeSource::startRepeating(int intervalMs,
                                                           std::function<void()> onTick)
{
    std::unique_ptr<RepeatingTimer> timer = makeRepeating();
    timer->start(intervalMs, std::move(onTick));
    return timer;
}

} // namespace zt
