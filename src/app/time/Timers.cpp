/*
 * Backs one-shot timers with QTimer. Each handle holds its QTimer by value, so destroying the
 * handle stops the timer and its callback can no longer come.
 */
#include "app/time/Timers.h"

#include <QtCore/QTimer>

namespace zt {

namespace {

class QtPendingTimer : public PendingTimer
{
public:
    QtPendingTimer(int ms, std::function<void()> callback)
    {
        m_timer.setSingleShot(true);
        // The connection owns the callback, which must not be empty: calling an empty
        // std::function throws.
        QObject::connect(&m_timer, &QTimer::timeout,
                         [callback = std::move(callback)] { callback(); });
        m_timer.start(ms);
    }

private:
    QTimer m_timer;
};

class QtTimers : public Timers
{
public:
    std::unique_ptr<PendingTimer> startOneShot(int ms, std::function<void()> callback) override
    {
        return std::make_unique<QtPendingTimer>(ms, std::move(callback));
    }
};

} // namespace

const Provider<Timers> timersProvider{"timersProvider",
                                      [](Ref&) { return std::make_shared<QtTimers>(); }};

} // namespace zt
