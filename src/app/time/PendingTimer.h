#pragma once

namespace zt {

// A started one-shot timer; destroying it cancels it.
class PendingTimer
{
public:
    virtual ~PendingTimer() = default;
};

} // namespace zt
