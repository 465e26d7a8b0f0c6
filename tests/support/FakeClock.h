#pragma once

#include "app/time/Clock.h"

namespace zt::testing {

// A clock that stands still until the test moves it.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000))
        : m_now(std::move(start))
    {
    }
    QDateTime now() const override { return m_now; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    void advanceSecond() { advanceMs(1000); }

private:
    QDateTime m_now;
};

} // namespace zt::testing
