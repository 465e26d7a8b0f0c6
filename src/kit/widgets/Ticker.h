#pragma once

#include <functional>
#include <memory>

namespace zt {

// A repeating call. Views that tick or animate take one, so that a test can fire it by hand
// instead of waiting; destroying it stops it.
class Ticker
{
public:
    virtual ~Ticker() = default;
    // Calls onTick every intervalMs until stopped; a second start replaces the first.
    virtual void start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// On a QTimer of the calling thread.
std::unique_ptr<Ticker> makeTimerTicker();

// A view's ticker: the one given, or a timer.
inline std::unique_ptr<Ticker> tickerOrTimer(std::unique_ptr<Ticker> given)
{
    return given ? std::move(given) : makeTimerTicker();
}

} // namespace zt
