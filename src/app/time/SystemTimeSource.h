#pragma once

#include "app/time/TimeSource.h"

namespace zt {

// The system clock and QTimer.
class SystemTimeSource : public TimeSource
{
public:
    QDateTime now() const override;
    qint64 nowMs() const override;
    std::unique_ptr<PendingTimer> startOneShot(int ms, std::function<void()> callback) override;
    std::unique_ptr<RepeatingTimer> makeRepeating() override;
};

// The one system time source; it keeps no state, so sharing it is safe.
TimeSource& systemTimeSource();

} // namespace zt
