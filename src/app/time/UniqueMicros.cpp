#include "app/time/UniqueMicros.h"

namespace zt {

qint64 uniqueMicrosSinceEpoch(const Clock& clock)
{
    // Everything runs on the one event loop, so a plain static is enough.
    static qint64 last = 0;
    const qint64 now = clock.nowMs() * 1000;
    // Within the same millisecond, and a burst spilling a little past it, count on from the last
    // id. A clock set back by more than a second starts again from its own time rather than
    // run ahead of it for ever.
    const bool sameMoment = now <= last && last - now < 1'000'000;
    last = sameMoment ? last + 1 : now;
    return last;
}

} // namespace zt
