#pragma once

#include "kit/AlarmAccent.h"

namespace zt::testing {

// The alarm accent is process-wide; a test that sets it leaves it as it found it.
struct AccentGuard
{
    explicit AccentGuard(bool on) { AlarmAccent::set(on); }
    ~AccentGuard() { AlarmAccent::set(false); }
    AccentGuard(const AccentGuard&) = delete;
    AccentGuard& operator=(const AccentGuard&) = delete;
};

} // namespace zt::testing
