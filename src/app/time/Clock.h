#pragma once

#include <QtCore/QDateTime>

namespace zt {

// Wall-clock time: the narrow view of a TimeSource, for code that only reads the time (a pure
// translation, a codec's stamps) and starts no timers.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since the epoch; the system clock answers without a local-time conversion.
    virtual qint64 nowMs() const { return now().toMSecsSinceEpoch(); }
};

// The wall clock of systemTimeSource(); nothing can replace it, so no test has to put it
// back.
const Clock& systemClock();

} // namespace zt
