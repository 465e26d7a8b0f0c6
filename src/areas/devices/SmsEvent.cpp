/*
 * Builds the wire mask by OR-ing bits: fire (2) and arm (8) give 10.
 */
#include "areas/devices/SmsEvent.h"

namespace zt {

int smsEventBit(SmsEvent event)
{
    return 1 << enumIndex(event);
}

int smsEventMask(const QList<SmsEvent>& events)
{
    int mask = 0;
    for (SmsEvent event : events)
        mask |= smsEventBit(event);
    return mask;
}

} // namespace zt
