#pragma once

#include <QtCore/QDateTime>

namespace zt {

// Wall-clock time, behind an interface so that timed rules can be tested without waiting.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since the epoch; the system clock answers without a local-time conversion.
    virtual qint64 nowMs() const { return now().toMSecsSinceEpoch(); }
};

const Clock& systemClock();

} // namespace zt
