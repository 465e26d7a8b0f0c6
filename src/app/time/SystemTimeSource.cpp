/*
 * Implements the time interfaces on Qt: each timer object owns one QTimer as a member, so
 * destroying the object stops it, while the clock calls go straight to QDateTime.
 * systemTimeSource() gives out the single shared source. The timers fire only while the thread
 * they belong to runs an event loop.
 */
#include "app/time/SystemTimeSource.h"

#include "app/time/PendingTimer.h"
#include "app/time/RepeatingTimer.h"

#include <QtCore/QTimer>

namespace zt {

namespace {

class QtPendingTimer : public PendingTimer
{
public:
    QtPendingTimer(int ms, std::function<void()> callback)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [callback = std::move(callback)] { callback(); });
        m_timer.start(ms);
    }

private:
    QTimer m_timer;
};

class QtRepeatingTimer : public RepeatingTimer
{
public:
    QtRepeatingTimer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // The tick may replace itself by starting again; it runs from a copy.
            if (std::function<void()> onTick = m_onTick)
                onTick();
        });
    }
    void start(int intervalMs, std::function<void()> onTick) override
    {
        // Starting a running QTimer restarts it, so the new callback first runs a full interval
        // after this call.
        m_onTick = std::move(onTick);
        m_timer.start(intervalMs);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTick;
};

} // namespace

QDateTime SystemTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemTimeSource::nowMs() const
{
    // Read directly, without building a local QDateTime as the default in Clock would.
    return QDateTime::currentMSecsSinceEpoch();
}

std::unique_ptr<PendingTimer> SystemTimeSource::startOneShot(int ms, std::function<void()> callback)
{
    return std::make_unique<QtPendingTimer>(ms, std::move(callback));
}

std::unique_ptr<RepeatingTimer> SystemTimeSource::makeRepeating()
{
    return std::make_unique<QtRepeatingTimer>();
}

TimeSource& systemTimeSource()
{
    static SystemTimeSource source;
    return source;
}

} // namespace zt
