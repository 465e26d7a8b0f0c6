#pragma once

#include "app/time/Clock.h"

#include <QtCore/QtGlobal>

namespace zt {

// The clock's time in microseconds since the Unix epoch, never the same twice in one process:
// the clock only knows milliseconds, and ids made of it (events without an id of their own,
// test probes) must still differ when two are made within one millisecond.
qint64 uniqueMicrosSinceEpoch(const Clock& clock);

} // namespace zt
