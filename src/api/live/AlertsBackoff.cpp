#include "api/live/AlertsBackoff.h"

#include <algorithm>

namespace zt {

int alertsReconnectDelayMs(int attempt)
{
    // Multiplied step by step, not pow(): the delays are the ones the service's other clients
    // use, to the millisecond.
    double factor = 1.0;
    for (int i = 0; i < attempt && 3000.0 * factor < 30000.0; ++i)
        factor *= 1.5;
    return int(std::clamp(3000.0 * factor, 3000.0, 30000.0));
}

} // namespace zt
