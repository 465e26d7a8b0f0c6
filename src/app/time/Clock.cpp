/*
 * Hands out the shared system time source as a Clock, so callers see only its time reads.
 */
#include "app/time/Clock.h"

#include "app/time/SystemTimeSource.h"

namespace zt {

const Clock& systemClock()
{
    return systemTimeSource();
}

} // namespace zt
