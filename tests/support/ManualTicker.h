#pragma once

#include "kit/widgets/Ticker.h"

#include <memory>

namespace zt::testing {

// A ticker that a test fires by hand. The probe outlives it, so a test can still see that the
// view stopped or destroyed its ticker.
class ManualTicker : public Ticker
{
public:
    struct Probe
    {
        bool active = false;
        bool destroyed = false;
        int intervalMs = 0;
        std::function<void()> onTick;

        void fire()
        {
            if (active && onTick)
                onTick();
        }
    };

    static std::unique_ptr<Ticker> make(std::shared_ptr<Probe>& probe)
    {
        probe = std::make_shared<Probe>();
        return std::make_unique<ManualTicker>(probe);
    }

    explicit ManualTicker(std::shared_ptr<Probe> probe) : m_probe(std::move(probe)) {}
    ~ManualTicker() override
    {
        m_probe->active = false;
        m_probe->destroyed = true;
    }
    void start(int intervalMs, std::function<void()> onTick) override
    {
        m_probe->active = true;
        m_probe->intervalMs = intervalMs;
        m_probe->onTick = std::move(onTick);
    }
    void stop() override { m_probe->active = false; }
    bool isActive() const override { return m_probe->active; }

private:
    std::shared_ptr<Probe> m_probe;
};

} // namespace zt::testing
