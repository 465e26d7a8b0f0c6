#pragma once

#include "app/time/Clock.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QTimeZone>

#include <cstdlib>

namespace zt::fuzz {

// Frames carry the time: a clock that stands still keeps every run repeatable.
class FixedClock : public Clock
{
public:
    QDateTime now() const override
    {
        return QDateTime(QDate(2026, 12, 14), QTime(9, 59, 30), QTimeZone::utc());
    }
};

// Broken records and far-off receiver clocks are logged; the lines are not what is under test,
// and writing them would slow every run.
inline void quietAppLog()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zt.*=false"));
}

// A broken property is a crash for libFuzzer to keep, also in builds without asserts.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace zt::fuzz
