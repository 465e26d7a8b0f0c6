#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <algorithm>
#include <atomic>
#include <functional>

namespace zt::bench {

// Sends count frames at the rate asked, on the thread it lives on: every millisecond it sends all
// that are due by then, so a late tick catches up instead of lowering the rate. sendOne sends the
// frame of that index and notes its moment as the bench wants it.
class FramePump : public QObject
{
public:
    FramePump(int count, int perSecond, const QElapsedTimer& clock,
              std::function<void(int)> sendOne)
        : m_count(count), m_perSecond(perSecond), m_clock(clock), m_sendOne(std::move(sendOne))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { sendDue(); });
    }

    void start()
    {
        m_startNs = m_clock.nsecsElapsed();
        sendDue();
        m_timer.start(1);
    }

    // How many frames have been sent; what sendOne noted of them is written before this counts
    // them.
    int sent() const { return m_sent.load(std::memory_order_acquire); }
    qint64 startNs() const { return m_startNs; }

private:
    void sendDue()
    {
        const qint64 elapsedNs = m_clock.nsecsElapsed() - m_startNs;
        const int due = int(std::min<qint64>(m_count, elapsedNs * m_perSecond / 1'000'000'000 + 1));
        int sent = m_sent.load(std::memory_order_relaxed);
        for (; sent < due; ++sent) {
            m_sendOne(sent);
            m_sent.store(sent + 1, std::memory_order_release);
        }
        if (sent == m_count)
            m_timer.stop();
    }

    const int m_count;
    const qint64 m_perSecond;
    const QElapsedTimer& m_clock;
    std::function<void(int)> m_sendOne;
    QTimer m_timer;
    qint64 m_startNs = 0;
    std::atomic<int> m_sent{0};
};

} // namespace zt::bench
