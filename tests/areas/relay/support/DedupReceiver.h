#pragma once

#include "TestReceiver.h"

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>

#include <chrono>

namespace zt::testing {

// A SIA DC-09 receiver on loopback that knows repeats, as the standard's rule on them invites
// and independent receivers do: it acknowledges every frame, but of frames with the same account,
// sequence and payload within its window only the first is taken; the others are repeats and
// are dropped. The window runs on the machine's clock.
class DedupReceiver
{
public:
    struct Arrival
    {
        QByteArray token;
        QByteArray sequence;
        QByteArray account;
        // The data block, "[#0042|1130 01 001]"; the timestamp after it is no part of it.
        QByteArray payload;
        // False: a repeat, acknowledged and dropped.
        bool taken = false;
    };

    explicit DedupReceiver(std::chrono::milliseconds window = std::chrono::minutes(5))
        : m_window(window.count())
    {
        m_clock.start();
        m_link.reply = [this](const QByteArray& frame) { return arrive(frame); };
    }

    int port() const { return m_link.port(); }
    TestReceiver& link() { return m_link; }

    // While false, frames are noted but not answered, as by a receiver that went quiet.
    bool answers = true;

    const QList<Arrival>& arrivals() const { return m_arrivals; }
    // The event frames (ADM-CID) that were taken, in arrival order.
    QList<Arrival> taken() const
    {
        QList<Arrival> out;
        for (const Arrival& arrival : m_arrivals) {
            if (arrival.taken && arrival.token == "ADM-CID")
                out.append(arrival);
        }
        return out;
    }
    int dropped() const
    {
        int n = 0;
        for (const Arrival& arrival : m_arrivals)
            n += arrival.taken ? 0 : 1;
        return n;
    }
    bool waitForArrivals(int count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return m_arrivals.size() >= count; }, timeoutMs);
    }

private:
    TestReceiver::Answer arrive(const QByteArray& frame)
    {
        Arrival arrival;
        arrival.token = TestReceiver::tokenOf(frame);
        arrival.sequence = TestReceiver::sequenceOf(frame);
        const qsizetype open = frame.indexOf('[');
        const qsizetype close = frame.indexOf(']', open);
        const qsizetype hash = frame.lastIndexOf('#', open);
        if (open >= 0 && close > open && hash >= 0) {
            arrival.account = frame.mid(hash + 1, open - hash - 1);
            arrival.payload = frame.mid(open, close - open + 1);
        }
        const QByteArray key = arrival.account + '|' + arrival.sequence + '|' + arrival.payload;
        const qint64 now = m_clock.elapsed();
        const auto seen = m_seenAt.constFind(key);
        arrival.taken = seen == m_seenAt.constEnd() || now - *seen > m_window;
        if (arrival.taken)
            m_seenAt.insert(key, now);
        m_arrivals.append(arrival);
        if (!answers)
            return {};
        return {TestReceiver::dc09Reply("ACK", arrival.sequence)};
    }

    TestReceiver m_link{TestReceiver::Framing::dc09};
    QElapsedTimer m_clock;
    qint64 m_window;
    QHash<QByteArray, qint64> m_seenAt;
    QList<Arrival> m_arrivals;
};

} // namespace zt::testing
