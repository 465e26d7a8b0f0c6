/*
 * Puts a QTimer behind the Ticker interface. The timeout is connected once, in the constructor,
 * and start only swaps the stored call, so repeated starts do not stack up connections.
 */
#include "kit/widgets/Ticker.h"

#include <QtCore/QTimer>

namespace zt {

namespace {

class TimerTicker : public Ticker
{
public:
    TimerTicker()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (m_onTick)
                m_onTick();
        });
    }
    void start(int intervalMs, std::function<void()> onTick) override
    {
        m_onTick = std::move(onTick);
        m_timer.start(intervalMs);
    }
    // The stored call, with whatever it captured, is kept until the next start or destruction.
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTick;
};

} // namespace

std::unique_ptr<Ticker> makeTimerTicker()
{
    return std::make_unique<TimerTicker>();
}

} // namespace zt
