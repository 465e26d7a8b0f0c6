#pragma once

namespace zt {

// The wait before reconnect attempt n (from 0): 3000 × 1.5^n ms, kept within 3000 … 30000.
int alertsReconnectDelayMs(int attempt);

} // namespace zt
